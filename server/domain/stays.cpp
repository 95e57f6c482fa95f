#include "domain/stays.h"

#include "domain/clock.h"
#include "store/money.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace stays {

std::optional<qint64> nearCents(double amount) {
    const double hundredths = amount * 100.0;
    if (!std::isfinite(hundredths) || hundredths < 0 || hundredths > 1e17)
        return std::nullopt;
    const double cents = std::round(hundredths);
    if (std::fabs(hundredths - cents) > 1e-4 * std::max(1.0, cents / 1e9))
        return std::nullopt;
    return qint64(cents);
}

std::optional<qint64> centsOf(const QString& text) {
    const QString t = text.trimmed();
    if (const auto exact = money::parseCents(t))
        return exact;
    // More decimals: accepted only when they are the binary rounding of a whole cent, as a
    // client's default text of a double writes it ("99999.98999999999" is 99999.99).
    static const QRegularExpression form(QStringLiteral("^\\d{1,15}\\.\\d{3,20}$"));
    if (!form.match(t).hasMatch())
        return std::nullopt;
    return nearCents(t.toDouble());
}

namespace {

Refusal noNight() {
    return {400, QStringLiteral("A stay must last at least one night")};
}

/// An amount of a split: decimal text or a JSON number, in cents.
std::optional<qint64> amountCents(const QJsonValue& value) {
    if (value.isDouble())
        return nearCents(value.toDouble());
    if (!value.isString())
        return std::nullopt;
    return centsOf(value.toString());
}

struct Method {
    const char* key;
    const char* channel;
};
constexpr Method kMethods[] = {
    {"cash", "Cash"}, {"mobile", "Mobile Money"}, {"card", "Card"}, {"debt", "Debt"}};

} // namespace

Outcome<Nights> nightsOf(const FacilityClock& clock, qint64 checkIn, qint64 checkOut) {
    if (checkOut < checkIn)
        return Refusal{400, QStringLiteral("The check-out comes before the check-in.")};
    const QDateTime in = clock.toLocal(checkIn);
    const QDate outDay = clock.toLocal(checkOut).date();
    // A check-in at midnight is a day picked from a calendar. Any other check-in before 10:00 is
    // an arrival in the early morning, for the night that is ending: the quick single night sold
    // then, and such a stay after an extension, whose stored check-in a client sends back (the
    // room chooser of a booking asks with the booking's own dates, which must give its nights).
    const bool pickedDay = in.time() == QTime(0, 0);
    const bool earlyArrival = !pickedDay && in.time().hour() < kQuickNightHour;
    const QDate first = earlyArrival ? in.date().addDays(-1) : in.date();
    const qint64 count = first.daysTo(outDay);
    if (count < 1)
        return noNight();
    if (count > kMaxNights)
        return Refusal{400, QStringLiteral("A stay can last at most %1 nights; this one has %2.")
                                .arg(kMaxNights)
                                .arg(count)};
    return Nights{first, int(count)};
}

QTime checkoutTime(const QString& text) {
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    return time.isValid() ? time : QTime(10, 0);
}

std::pair<qint64, qint64> span(const FacilityClock& clock, const Nights& nights,
                               const QTime& checkout, qint64 arrival) {
    const qint64 earliest = clock.msAt(nights.first, checkout);
    const qint64 latest = clock.msAt(nights.first.addDays(1), checkout) - 1;
    const qint64 end = clock.msAt(nights.first.addDays(nights.count), checkout);
    return {std::clamp(arrival, earliest, latest), end};
}

bool naturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare the runs as numbers without converting them: leading zeros off, then by
            // length, then digit by digit.
            qsizetype si = i, sj = j;
            while (si + 1 < ei && a[si] == u'0')
                ++si;
            while (sj + 1 < ej && b[sj] == u'0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj;
            const int digits =
                QStringView(a).sliced(si, ei - si).compare(QStringView(b).sliced(sj, ej - sj));
            if (digits != 0)
                return digits < 0;
            i = ei;
            j = ej;
            continue;
        }
        const int c =
            QStringView(a).sliced(i, 1).compare(QStringView(b).sliced(j, 1), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b;
}

Outcome<QList<Part>> parseSplit(const QString& json, qint64 chargeCents) {
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject())
        return Refusal{400, QStringLiteral("The payment split (paymentType) could not be read: "
                                           "it must be a JSON object.")};
    const QJsonObject split = doc.object();
    QList<Part> parts;
    qint64 sum = 0;
    for (const Method& m : kMethods) {
        const QString key = QString::fromLatin1(m.key);
        const QJsonObject entry = split.value(key).toObject();
        const QJsonValue selection = entry.value(QStringLiteral("selection"));
        if (!(selection.toBool() || selection.toString() == u"true"))
            continue;
        const QJsonValue amount = entry.value(QStringLiteral("amount"));
        const auto cents = amountCents(amount);
        if (!cents)
            return Refusal{400, QStringLiteral("Enter a valid amount for %1: \"%2\" is not an "
                                               "amount of money of zero or more.")
                                    .arg(QString::fromLatin1(m.channel).toLower(),
                                         amount.isDouble() ? QString::number(amount.toDouble())
                                                           : amount.toString().left(40))};
        sum += *cents;
        if (*cents > 0)
            parts.append({key, QString::fromLatin1(m.channel), *cents});
    }
    if (sum != chargeCents)
        return Refusal{400, QStringLiteral("The payment methods add up to TZS %1, but the amount "
                                           "to pay is TZS %2. The amounts must add up to it "
                                           "exactly.")
                                .arg(money::format(sum), money::format(chargeCents))};
    return parts;
}

QString shortDay(const QDate& day) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM dd"));
}

} // namespace stays
