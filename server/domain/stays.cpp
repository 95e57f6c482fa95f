#include "domain/stays.h"

#include "domain/clock.h"
#include "store/money.h"
#include "texts/catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace stays {

namespace {
/// How far from a whole cent a double may lie, in units of its last place, to be that cent.
constexpr double kRoundingUnits = 8;
} // namespace

std::optional<qint64> centsOf(const QString& text) {
    const QString t = text.trimmed();
    if (const auto exact = money::parseCents(t))
        return exact;
    // More decimals that are not zeros: accepted only when the text is a double lying within a
    // few units in its last place of a whole cent, as a client that works out price x nights in
    // binary writes it ("99999.98999999999" is 99999.99). "44999.999999" is no such rounding.
    static const QRegularExpression form(QStringLiteral("^\\d{1,15}\\.\\d{3,17}$"));
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const double value = t.toDouble();
    const double cents = std::round(value * 100.0);
    if (!std::isfinite(cents) || cents < 0 || cents > 1e17)
        return std::nullopt;
    const double nearest = cents / 100.0;
    const double unit = std::nextafter(nearest, INFINITY) - nearest;
    if (std::fabs(value - nearest) > kRoundingUnits * unit)
        return std::nullopt;
    return qint64(cents);
}

QString sentText(const QJsonValue& value) {
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (value.isString())
        return value.toString().left(40);
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1)
        .left(40);
}

std::optional<Refusal> aboveBound(const QString& what, qint64 cents) {
    if (money::withinBound(cents))
        return std::nullopt;
    return Refusal{400, Message(TextId::AmountAboveBound,
                                {what, money::format(cents), money::format(money::kMaxCents)})};
}

namespace {

Refusal noNight() {
    return {400, TextId::AtLeastOneNight};
}

/// An amount of a split: decimal text or a JSON number (read as its shortest text, so 45000.001
/// is the part of a cent it says), in cents.
std::optional<qint64> amountCents(const QJsonValue& value) {
    if (!value.isDouble() && !value.isString())
        return std::nullopt;
    return centsOf(sentText(value));
}

struct Method {
    const char* key;
    const char* channel;
    TextId name; // as written in a message: "cash", "mobile money"
};
constexpr Method kMethods[] = {{"cash", "Cash", TextId::MethodCash},
                               {"mobile", "Mobile Money", TextId::MethodMobile},
                               {"card", "Card", TextId::MethodCard},
                               {"debt", "Debt", TextId::MethodDebt}};

} // namespace

Outcome<Nights> nightsOf(const FacilityClock& clock, qint64 checkIn, qint64 checkOut) {
    if (checkOut < checkIn)
        return Refusal{400, TextId::CheckOutBeforeCheckIn};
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
        return Refusal{400, Message(TextId::AtMostNightsThisHas,
                                    {QString::number(kMaxNights), QString::number(count)})};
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
        return Refusal{400, TextId::SplitUnreadable};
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
        const QString method = texts::word(m.name);
        if (!cents)
            return Refusal{400, Message(TextId::SplitAmountInvalid, {method, sentText(amount)})};
        if (!money::withinBound(*cents))
            return Refusal{
                400, Message(TextId::SplitAmountAboveBound,
                             {method, money::format(*cents), money::format(money::kMaxCents)})};
        // Each part is within the bound, so four of them cannot overflow; checked all the same.
        sum = money::add(sum, *cents).value_or(std::numeric_limits<qint64>::max());
        if (*cents > 0)
            parts.append({key, QString::fromLatin1(m.channel), *cents});
    }
    if (sum != chargeCents)
        return Refusal{
            400, Message(TextId::SplitSumWrong, {money::format(sum), money::format(chargeCents)})};
    return parts;
}

QString shortDay(const QDate& day) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM dd"));
}

} // namespace stays
