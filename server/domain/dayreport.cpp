// The report of a day. Which bookings, charges and expenses belong to a day is decided here and
// nowhere else; docs/server-api.md ("Reports") states the rules.

#include "domain/backoffice.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/records.h"
#include "domain/reports.h"
#include "store/database.h"
#include "store/money.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kDailyDays = 7;

/// The values at which the rate chart labels its value axis (tens of shillings), ascending.
QList<double> chartScale() {
    QList<double> values;
    for (int v = 10000; v <= 100000; v += 10000)
        values << v;
    for (int v = 150000; v <= 1000000; v += 50000)
        values << v;
    values << 1500000 << 2000000;
    return values;
}

/// One booking made in the seven days that end with the report's day.
struct Sale {
    qint64 id = 0;
    qint64 rateId = 0;
    bool online = false;
    qint64 ownChargeCents = 0; ///< its charge without the extensions added later
    int dayIndex = 0;          ///< 0 for the first of the seven days, 6 for the report's day
};

double shillings(qint64 cents) {
    return double(cents) / 100.0;
}
double tensOfShillings(qint64 cents) {
    return double(cents) / 1000.0;
}

} // namespace

double Reports::chartCeiling(double largestFigure) {
    static const QList<double> scale = chartScale();
    for (const double value : scale) {
        if (largestFigure <= value)
            return value;
    }
    // Beyond the last labelled value the axis grows in steps of the last labels' distance.
    constexpr double step = 500000;
    return std::ceil(largestFigure / step) * step;
}

Outcome<JsonText> Reports::dayReport(const Actor& actor, const QString& dateText) {
    const auto day = m_clock.parseClientDay(dateText);
    if (!day)
        return bookingrows::dateNotUnderstood(dateText);
    const QDate first = day->addDays(-(kDailyDays - 1));
    std::array<qint64, kDailyDays + 1> starts{};
    for (int i = 0; i <= kDailyDays; ++i)
        starts[size_t(i)] = m_clock.startOfDayMs(first.addDays(i));
    const qint64 dayStart = starts[kDailyDays - 1];
    const qint64 dayEnd = starts[kDailyDays];

    // The bookings made in the seven days, canceled ones left out, newest first. A booking made
    // online has no employee. An extension raises the booking's charge; it is revenue of the day
    // it was added, so the booking's own charge is its charge less its extensions.
    QList<Sale> sales;
    {
        Sql q(m_db,
              QStringLiteral(
                  "SELECT b.id, b.rate_id, CASE WHEN b.employee_id IS NULL THEN 1 ELSE 0 END, "
                  "b.charge_cents, b.created_at, CASE WHEN b.created_at >= :day THEN (SELECT "
                  "CAST(COALESCE(SUM(p.charge_cents), 0) AS BIGINT) FROM payments p WHERE "
                  "p.booking_id = b.id AND p.type = 'Stay Extension' AND p.status <> 'Canceled') "
                  "ELSE 0 END FROM bookings b WHERE b.facility_id = :f AND b.created_at >= :from "
                  "AND b.created_at < :to AND b.status <> 'canceled' ORDER BY b.created_at DESC, "
                  "b.id DESC"));
        q.bind(QStringLiteral(":f"), actor.facilityId)
            .bind(QStringLiteral(":day"), dayStart)
            .bind(QStringLiteral(":from"), starts[0])
            .bind(QStringLiteral(":to"), dayEnd)
            .exec();
        while (q.next()) {
            Sale s;
            s.id = q.value(0).toLongLong();
            s.rateId = q.value(1).toLongLong();
            s.online = q.value(2).toInt() == 1;
            s.ownChargeCents = q.value(3).toLongLong() - q.value(5).toLongLong();
            const qint64 at = q.value(4).toLongLong();
            s.dayIndex =
                int(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
            sales.append(s);
        }
    }

    // The extension charges added on the day, to any booking that still stands.
    qint64 extensionCents = 0;
    {
        Sql q(m_db, QStringLiteral("SELECT CAST(COALESCE(SUM(p.charge_cents), 0) AS BIGINT) FROM "
                                   "payments p JOIN bookings b ON b.id = p.booking_id WHERE "
                                   "p.facility_id = :f AND p.created_at >= :from AND p.created_at "
                                   "< :to AND p.type = 'Stay Extension' AND p.status <> "
                                   "'Canceled' AND b.status <> 'canceled'"));
        q.bind(QStringLiteral(":f"), actor.facilityId)
            .bind(QStringLiteral(":from"), dayStart)
            .bind(QStringLiteral(":to"), dayEnd)
            .exec();
        if (q.next())
            extensionCents = q.value(0).toLongLong();
    }

    // The day's sales, by rate and in total.
    struct RateSums {
        int count = 0;
        qint64 cents = 0;
        qint64 onlineCents = 0;
        qint64 walkInCents = 0;
    };
    QHash<qint64, RateSums> byRate;
    QList<qint64> dayIds;
    qint64 revenueCents = extensionCents;
    // Each amount is bounded, but a sum of many is checked all the same: a figure that does not
    // fit is refused, never wrapped into a wrong one.
    bool fits = true;
    const auto addTo = [&fits](qint64& total, qint64 cents) {
        const auto sum = money::add(total, cents);
        fits = fits && sum.has_value();
        total = sum.value_or(0);
    };
    std::array<int, kDailyDays> total{}, online{}, walkIn{};
    for (const Sale& s : sales) {
        ++total[size_t(s.dayIndex)];
        ++(s.online ? online : walkIn)[size_t(s.dayIndex)];
        if (s.dayIndex != kDailyDays - 1)
            continue;
        dayIds << s.id;
        addTo(revenueCents, s.ownChargeCents);
        RateSums& r = byRate[s.rateId];
        ++r.count;
        addTo(r.cents, s.ownChargeCents);
        addTo(s.online ? r.onlineCents : r.walkInCents, s.ownChargeCents);
    }

    // Every rate of the facility, in the home page's order (by id), with or without sales.
    QJsonArray rates;
    double largestFigure = 0;
    {
        Sql q(m_db, QStringLiteral("SELECT id, name, price_cents FROM rates WHERE facility_id = "
                                   ":f ORDER BY id"));
        q.bind(QStringLiteral(":f"), actor.facilityId).exec();
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            const RateSums r = byRate.value(id);
            const double onlineFigure = tensOfShillings(r.onlineCents);
            const double walkInFigure = tensOfShillings(r.walkInCents);
            largestFigure = std::max({largestFigure, onlineFigure, walkInFigure});
            rates.append(QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("name"), q.value(1).toString()},
                {QStringLiteral("price"), money::format(q.value(2).toLongLong())},
                {QStringLiteral("bookingValue"), shillings(r.cents)},
                {QStringLiteral("bookingsCount"), r.count},
                {QStringLiteral("bookingData"),
                 QJsonObject{{QStringLiteral("online"), onlineFigure},
                             {QStringLiteral("offline"), walkInFigure}}},
            });
        }
    }

    // The day's expenses: the same records as the expense book's list of the day.
    const Outcome<QJsonArray> expenseList = BackOffice(m_db, m_clock).expenses(actor, dateText);
    if (const Refusal* refusal = std::get_if<Refusal>(&expenseList))
        return *refusal;
    const QJsonArray& expenses = std::get<QJsonArray>(expenseList);
    qint64 expenseCents = 0;
    for (const QJsonValue& e : expenses)
        addTo(
            expenseCents,
            money::parseCents(e.toObject().value(QStringLiteral("amount")).toString()).value_or(0));
    if (!fits)
        return Refusal{409, TextId::DayFiguresTooLarge};

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QJsonArray labels, totalCounts, onlineCounts, walkInCounts;
    int highest = 0;
    for (int i = 0; i < kDailyDays; ++i) {
        labels.append(english.toString(first.addDays(i), QStringLiteral("ddd d")));
        totalCounts.append(total[size_t(i)]);
        onlineCounts.append(online[size_t(i)]);
        walkInCounts.append(walkIn[size_t(i)]);
        highest = std::max(highest, total[size_t(i)]);
    }

    const QJsonObject report{
        {QStringLiteral("revenues"),
         QJsonObject{{QStringLiteral("totalRevenue"), shillings(revenueCents)}}},
        {QStringLiteral("expenses"),
         QJsonObject{{QStringLiteral("expensesValue"), shillings(expenseCents)},
                     {QStringLiteral("expensesCount"), expenses.size()},
                     {QStringLiteral("expenses"), expenses}}},
        {QStringLiteral("rates"), rates},
        {QStringLiteral("bookingsDaily"),
         QJsonObject{{QStringLiteral("labels"), labels},
                     {QStringLiteral("bookings"), totalCounts},
                     {QStringLiteral("online"), onlineCounts},
                     {QStringLiteral("offline"), walkInCounts},
                     {QStringLiteral("highestBookingsDaily"), highest + 1}}},
        {QStringLiteral("highestBookingValueRate"), chartCeiling(largestFigure)},
    };
    // The day's bookings are full ticket records, written straight from their rows.
    QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Compact);
    text.chop(1);
    text += ",\"bookings\":";
    text += records::ticketsJson(m_db, m_clock, actor.facilityId, dayIds);
    text += '}';
    return JsonText{text};
}
