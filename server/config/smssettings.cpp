/*
 * Reads the [sms] section into SmsHttpSettings and SmsRelaySettings. Small helpers prefix keys
 * with "sms/", return text as written, map a named choice to an enum index, and refuse control
 * characters that would break a request. readSmsHttpSettings returns the defaults untouched when
 * no url is set and none is required. Otherwise it reads and checks each field, then the
 * combinations of fields. Both readers return nothing on the first failure and leave one line in
 * error.
 */
#include "config/smssettings.h"

#include "config/serverconfig.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

QString text(const QSettings& ini, const char* key, const QString& fallback = QString()) {
    // The fallback is used only when the key is absent, so a key written with an empty value reads
    // as empty.
    const QVariant value = ini.value(QLatin1String("sms/") + QLatin1String(key), fallback);
    // An INI value with a comma reads as a list: the text as written is wanted.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).trimmed();
    return value.toString().trimmed();
}

/// One of `choices` (compared without case), as its index; -1 with an error naming the key.
int choice(const QSettings& ini, const char* key, const QStringList& choices, QString* error) {
    // The first choice is the default, and the returned index is cast straight to an enum by the
    // caller. Each choices list must therefore keep the order of its enum's members.
    const QString value = text(ini, key, choices.first());
    for (int i = 0; i < choices.size(); ++i)
        if (value.compare(choices.at(i), Qt::CaseInsensitive) == 0)
            return i;
    *error = QStringLiteral("[sms] %1 = %2 is not one of: %3.")
                 .arg(QLatin1String(key), value.left(40), choices.join(QStringLiteral(", ")));
    return -1;
}

/// A value that goes into a request as it is: no control characters (a line break would start
/// a header of its own).
bool plain(const QString& value) {
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

bool readPlain(const QSettings& ini, const char* key, QString* out, bool required, QString* error) {
    // The field is overwritten only when the key is present, so an absent key keeps the struct's
    // default, such as "to". The value is then checked either way: the default or the value read
    // must be one line of at most 200 characters, and must not be empty when required.
    if (ini.contains(QLatin1String("sms/") + QLatin1String(key)))
        *out = text(ini, key);
    if (!plain(*out) || out->size() > 200 || (required && out->isEmpty())) {
        *error = required && out->isEmpty()
                     ? QStringLiteral("[sms] %1 must not be empty.").arg(QLatin1String(key))
                     : QStringLiteral("[sms] %1 must be one line of at most 200 characters.")
                           .arg(QLatin1String(key));
        return false;
    }
    return true;
}

bool readBoundedSms(const QSettings& ini, const char* key, int low, int high, int* out,
                    QString* error) {
    bool ok = false;
    // The current value of out is the fallback, so an absent key keeps the struct default.
    const int value = ini.value(QLatin1String("sms/") + QLatin1String(key), *out).toInt(&ok);
    if (!ok || value < low || value > high) {
        *error = QStringLiteral("[sms] %1 must be a whole number from %2 to %3.")
                     .arg(QLatin1String(key))
                     .arg(low)
                     .arg(high);
        return false;
    }
    *out = value;
    return true;
}

} // namespace

std::optional<SmsHttpSettings> readSmsHttpSettings(const QSettings& ini, bool required,
                                                   QString* error) {
    SmsHttpSettings s;
    // token is read here for the url check, and is checked again by readPlain below.
    s.url = text(ini, "url");
    s.token = text(ini, "token");
    // With no url and no http gateway, the defaults are returned and isSet stays false.
    if (s.url.isEmpty() && !required)
        return s;
    if (!isAllowedSmsUrl(s.url)) {
        *error = QStringLiteral("[sms] url must be an https:// address (plain http only on "
                                "loopback).");
        return std::nullopt;
    }
    // All four choices are read before any is checked, so when several are bad, error holds the
    // message of the last one read.
    const int method =
        choice(ini, "method", {QStringLiteral("POST"), QStringLiteral("GET")}, error);
    const int body = choice(ini, "body", {QStringLiteral("json"), QStringLiteral("form")}, error);
    const int auth = choice(ini, "auth",
                            {QStringLiteral("header"), QStringLiteral("field"),
                             QStringLiteral("basic"), QStringLiteral("none")},
                            error);
    const int phone =
        choice(ini, "phone_format", {QStringLiteral("digits"), QStringLiteral("plus")}, error);
    if (method < 0 || body < 0 || auth < 0 || phone < 0)
        return std::nullopt;
    s.method = SmsMethod(method);
    s.body = SmsBody(body);
    s.auth = SmsAuth(auth);
    s.phoneFormat = SmsPhoneFormat(phone);
    // Only a body = json that is written out is refused with GET. The default Json is accepted,
    // since GET sends the fields in the address whatever body says.
    if (s.method == SmsMethod::Get && ini.contains(QStringLiteral("sms/body")) &&
        s.body == SmsBody::Json) {
        *error = QStringLiteral("[sms] body = json needs method = POST (GET sends the fields in "
                                "the address).");
        return std::nullopt;
    }
    if (!readPlain(ini, "phone_field", &s.phoneField, true, error) ||
        !readPlain(ini, "text_field", &s.textField, true, error) ||
        !readPlain(ini, "sender_field", &s.senderField, true, error) ||
        !readPlain(ini, "sender", &s.sender, false, error) ||
        !readPlain(ini, "token", &s.token, false, error) ||
        !readPlain(ini, "auth_prefix", &s.authPrefix, false, error) ||
        !readPlain(ini, "token_field", &s.tokenField, true, error) ||
        !readPlain(ini, "user", &s.user, false, error) ||
        !readPlain(ini, "success_field", &s.successField, false, error) ||
        !readPlain(ini, "success_value", &s.successValue, false, error) ||
        !readPlain(ini, "success_text", &s.successText, false, error) ||
        !readBoundedSms(ini, "timeout", 1, 120, &s.timeoutSeconds, error))
        return std::nullopt;
    // The header name is limited to the token characters allowed in an HTTP field name, so it
    // cannot carry a colon or blank.
    s.authHeader = text(ini, "auth_header", s.authHeader);
    static const QRegularExpression headerName(QStringLiteral("^[A-Za-z0-9!#$%&'*+.^_`|~-]+$"));
    if (!headerName.match(s.authHeader).hasMatch()) {
        *error = QStringLiteral("[sms] auth_header must be a header name such as Authorization "
                                "or X-API-Key.");
        return std::nullopt;
    }
    if ((s.auth == SmsAuth::Field || s.auth == SmsAuth::Basic) && s.token.isEmpty()) {
        *error =
            QStringLiteral("[sms] token is needed with auth = %1.")
                .arg(s.auth == SmsAuth::Field ? QStringLiteral("field") : QStringLiteral("basic"));
        return std::nullopt;
    }
    if (s.auth == SmsAuth::Basic && (s.user.isEmpty() || s.user.contains(u':'))) {
        *error = QStringLiteral("[sms] user is needed with auth = basic (without a colon).");
        return std::nullopt;
    }
    // sender_field counts only when a sender is set, and token_field only with auth = field. For
    // example, phone_field = text_field = "to" makes removeDuplicates return 1.
    QStringList names{s.phoneField, s.textField};
    if (!s.sender.isEmpty())
        names << s.senderField;
    if (s.auth == SmsAuth::Field)
        names << s.tokenField;
    if (names.removeDuplicates() > 0) {
        *error = QStringLiteral("[sms] phone_field, text_field, sender_field and token_field must "
                                "name different fields.");
        return std::nullopt;
    }
    if (s.successField.isEmpty() != s.successValue.isEmpty()) {
        *error = QStringLiteral("[sms] success_field and success_value go together: the field of "
                                "the provider's JSON answer and the value that means sent.");
        return std::nullopt;
    }
    // A bare name becomes a JSON pointer from the top: "status" becomes "/status".
    if (!s.successField.isEmpty() && !s.successField.startsWith(u'/'))
        s.successField.prepend(u'/');
    return s;
}

std::optional<SmsRelaySettings> readSmsRelaySettings(const QSettings& ini, QString* error) {
    SmsRelaySettings r;
    // The struct defaults are the fallbacks for each key.
    if (!readBoundedSms(ini, "relay_attempts", 1, 1000, &r.attempts, error) ||
        !readBoundedSms(ini, "relay_backoff", 0, 86400, &r.backoffSeconds, error) ||
        !readBoundedSms(ini, "relay_backoff_max", 0, 604800, &r.backoffMaxSeconds, error) ||
        !readBoundedSms(ini, "relay_poll", 1, 3600, &r.pollSeconds, error))
        return std::nullopt;
    // For example, relay_backoff = 60 with relay_backoff_max = 30 is refused, because the doubling
    // could never reach its cap.
    if (r.backoffMaxSeconds < r.backoffSeconds) {
        *error = QStringLiteral("[sms] relay_backoff_max must not be below relay_backoff.");
        return std::nullopt;
    }
    return r;
}
