#pragma once
// The [sms] settings of an SMS provider's http interface, and of the relay that sends the spool
// on through it. The defaults speak the server's first shape: POST {"to","text"} as JSON with
// "Authorization: Bearer token".

#include <QString>
#include <optional>

class QSettings;

enum class SmsMethod { Post, Get };
/// How the fields travel: a JSON object or a form in the body (POST), or the address's query
/// (GET, whatever `body` says).
enum class SmsBody { Json, Form };
/// Where the token goes: a header (`auth_header: auth_prefix token`), a field beside the phone
/// and the text, HTTP basic authentication (`user` and the token), or nowhere.
enum class SmsAuth { Header, Field, Basic, None };
/// How the phone is written: the stored 12 digits (255…), or with a leading + (+255…).
enum class SmsPhoneFormat { Digits, Plus };

struct SmsHttpSettings {
    QString url;
    QString token; // a secret: never logged
    SmsMethod method = SmsMethod::Post;
    SmsBody body = SmsBody::Json;
    QString phoneField = QStringLiteral("to");
    QString textField = QStringLiteral("text");
    /// The sender name the phone shows, sent in `senderField` when not empty.
    QString sender;
    QString senderField = QStringLiteral("sender");
    SmsAuth auth = SmsAuth::Header;
    QString authHeader = QStringLiteral("Authorization");
    QString authPrefix = QStringLiteral("Bearer");
    QString tokenField = QStringLiteral("api_key");
    QString user; // basic authentication
    SmsPhoneFormat phoneFormat = SmsPhoneFormat::Digits;
    /// Besides a 2xx status, the answer must be JSON whose `successField` (a JSON pointer such as
    /// /status or /messages/0/status; a bare name is taken from the top) equals `successValue`,
    /// and/or its body must contain `successText`. Empty: not checked.
    QString successField;
    QString successValue;
    QString successText;
    int timeoutSeconds = 15;

    bool isSet() const { return !url.isEmpty(); }
};

/// How the relay sends the spool: a failed message is tried again after `backoffSeconds`, then
/// twice as long each time up to `backoffMaxSeconds`; after `attempts` tries it moves to the
/// spool's failed/ folder.
struct SmsRelaySettings {
    int attempts = 10;
    int backoffSeconds = 60;
    int backoffMaxSeconds = 3600;
    /// How often the long-running relay looks at the spool (it also wakes when a file arrives).
    int pollSeconds = 10;
};

/// Reads the provider's settings from [sms]; `required` (the http gateway) makes a missing url
/// an error. On failure returns nothing and sets `error` to one line naming the key.
std::optional<SmsHttpSettings> readSmsHttpSettings(const QSettings& ini, bool required,
                                                   QString* error);
std::optional<SmsRelaySettings> readSmsRelaySettings(const QSettings& ini, QString* error);
