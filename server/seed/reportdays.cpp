/*
 * Adds sales for the fourteen days before the seeding day and for the day itself, then one expense
 * that makes a chosen day lose money, so daily reports have data. seedReportDays runs a
 * SalesSeeder, which loads the facility's active staff and rates, makes several bookings per day,
 * and sells each for a free room of a random rate two to six months ahead with its payment and
 * activity rows. addLoss then sums that day's sales and expenses to size a repair larger than
 * both. The generator has a fixed seed, so its draws start the same on every run.
 */
#include "seed/reportdays.h"

#include "domain/bookingcodes.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "seed/seedrows.h"
#include "store/database.h"
#include "store/money.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

// Guests of these bookings; phones of the demo's own range, apart from the front desk's guests.
const char* const kBuyers[] = {
    "Rehema Kileo", "Godfrey Massawe",  "Zawadi Mrisho", "Elias Shirima",    "Neema Lyimo",
    "Yusuf Kassim", "Happiness Mollel", "Daudi Swai",    "Winfrida Mbwambo", "Salum Athumani",
    "Agnes Temba",  "Prosper Urassa",   "Fatuma Hemed",  "Joseph Kimaro",    "Lucy Njau",
};

constexpr int kDays = 14;    // the days before today that get sales
// The loss day gets only one sale, which keeps its revenue small.
constexpr int kLossDay = -6; // the day whose expenses exceed its revenue
constexpr qint64 kDayMs = 86400000;

class SalesSeeder {
public:
    // Fixed seed: the draws are independent of the generator used for the stays.
    SalesSeeder(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 now)
        : m_db(db)
        , m_clock(clock)
        , m_facility(facilityId)
        , m_now(now)
        , m_rng(20261215) {}

    void run() {
        load();
        // Nothing is added without rates or staff; addLoss also takes the first staff entry as the
        // spender.
        if (m_rates.isEmpty() || m_staff.isEmpty())
            return;
        const QDate today = m_clock.toLocal(m_now).date();
        // From -14 to 0 inclusive: fifteen days, today included.
        for (int day = -kDays; day <= 0; ++day) {
            // Two to five sales a day, one on the loss day.
            const int count = day == kLossDay ? 1 : 2 + m_rng.bounded(4);
            for (int i = 0; i < count; ++i) {
                // Sale times fall between 07:00 and 20:59 local time.
                qint64 at = m_clock.msAt(today.addDays(day),
                                         QTime(7 + m_rng.bounded(14), m_rng.bounded(60)));
                // A time later than ten minutes before now moves back: with now at 09:00 and i =
                // 2, the sale is at 08:40, but never before today's start.
                if (at > m_now - 600000)
                    at = std::max(m_clock.startOfDayMs(today), m_now - 600000 - i * 300000);
                sell(at, i);
            }
        }
        addLoss(today.addDays(kLossDay));
    }

private:
    struct Rate {
        qint64 id;
        qint64 priceCents;
    };

    // Both lists are ordered by id, so the first staff entry is the active employee with the
    // lowest id.
    void load() {
        Sql staff(m_db, QStringLiteral("SELECT id FROM employees WHERE facility_id = :f AND "
                                       "status = 'active' ORDER BY id"));
        staff.bind(QStringLiteral(":f"), m_facility).exec();
        while (staff.next())
            m_staff << staff.value(0).toLongLong();
        Sql rates(m_db, QStringLiteral("SELECT id, price_cents FROM rates WHERE facility_id = :f "
                                       "ORDER BY id"));
        rates.bind(QStringLiteral(":f"), m_facility).exec();
        while (rates.next())
            m_rates.append({rates.value(0).toLongLong(), rates.value(1).toLongLong()});
    }

    // Phones run from index 10 padded to five digits after the prefix; the first buyer gets
    // "255769000010". The no-op update on conflict keeps the name and still returns the existing
    // row's id, so buyers are reused when their phone already exists.
    qint64 guest() {
        const int index = m_nextGuest++ % int(std::size(kBuyers));
        Sql q(m_db, QStringLiteral("INSERT INTO customers (facility_id, phone, name, created_at) "
                                   "VALUES (:f, :p, :n, :at) ON CONFLICT (facility_id, phone) DO "
                                   "UPDATE SET name = customers.name RETURNING id"));
        q.bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":p"),
                  QStringLiteral("2557690%1").arg(index + 10, 5, 10, QChar(u'0')))
            .bind(QStringLiteral(":n"), QString::fromLatin1(kBuyers[index]))
            .bind(QStringLiteral(":at"), m_now)
            .exec();
        return q.insertedId();
    }

    /// An active room of the rate free of live bookings for [start, end), or 0.
    qint64 freeRoom(qint64 rateId, qint64 start, qint64 end) {
        // Unqualified, the columns inside the subquery are b's: the innermost table that has them.
        Sql q(m_db,
              QStringLiteral("SELECT r.id FROM rooms r WHERE r.facility_id = :f AND "
                             "r.rate_id = :rate AND r.status = 'active' AND NOT EXISTS "
                             "(SELECT 1 FROM bookings b WHERE b.room_id = r.id AND %1 AND "
                             "%2) ORDER BY r.id")
                  .arg(bookingrows::isLive(),
                       bookingrows::meetsWithin(QStringLiteral(":start"), QStringLiteral(":end"))));
        q.bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":rate"), rateId)
            .bind(QStringLiteral(":start"), start)
            .bind(QStringLiteral(":end"), end)
            .exec();
        // The lowest free room id of the rate, or 0 when every active room is taken.
        return q.next() ? q.value(0).toLongLong() : 0;
    }

    /// One booking made at `at` for a stay some weeks ahead, at the desk or online.
    void sell(qint64 at, int serial) {
        // The rate and nights are drawn once; up to eight arrival dates 60 to 179 days ahead are
        // tried for a free room, and the sale is dropped if all of them collide.
        const Rate rate = m_rates[m_rng.bounded(int(m_rates.size()))];
        const int nights = 1 + m_rng.bounded(4);
        const QDate madeOn = m_clock.toLocal(at).date();
        qint64 room = 0, start = 0, end = 0;
        for (int attempt = 0; attempt < 8 && room == 0; ++attempt) {
            const QDate arrival = m_clock.toLocal(m_now).date().addDays(60 + m_rng.bounded(120));
            start = m_clock.msAt(arrival, QTime(14, 0));
            end = m_clock.msAt(arrival.addDays(nights), QTime(10, 0));
            room = freeRoom(rate.id, start, end);
        }
        if (room == 0)
            return;
        // Three sales in ten are online; those have no employee.
        const bool online = m_rng.bounded(10) < 3;
        // Only the second sale of a day can be canceled, one time in five.
        const bool canceled = serial == 1 && m_rng.bounded(5) == 0;
        const QVariant employee =
            online ? QVariant() : QVariant(m_staff[m_rng.bounded(int(m_staff.size()))]);
        const qint64 total = rate.priceCents * nights;
        // Discounts are given only at the desk, 500000 cents off each night as in the front desk
        // bookings.
        const bool discount = !online && m_rng.bounded(6) == 0;
        const qint64 charge = discount ? total - 500000 * nights : total;
        // Online sales are "held", desk sales "pending", unless canceled.
        const QString status = canceled
                                   ? QStringLiteral("canceled")
                                   : (online ? QStringLiteral("held") : QStringLiteral("pending"));
        const QString identity = bookingcodes::newCode(m_db, m_facility);
        const qint64 booking = seedrows::insertBooking(
            m_db, {.facilityId = m_facility,
                   .identity = identity,
                   .status = status,
                   .rateId = rate.id,
                   .rateSnapshot = bookingrows::rateSnapshot(m_db, m_clock, m_facility, rate.id),
                   .roomId = room,
                   .customerId = guest(),
                   .employeeId = employee,
                   .stayStart = start,
                   .stayEnd = end,
                   .nights = nights,
                   .totalCents = total,
                   .chargeCents = charge,
                   .createdAt = at,
                   .updatedAt = canceled ? std::min(m_now, at + 7200000) : at});
        // Online sales always pay by mobile money; desk sales pick among these three.
        static const char* const channels[] = {"Cash", "Mobile Money", "Card"};
        const QString channel = online ? QStringLiteral("Mobile Money")
                                       : QString::fromLatin1(channels[m_rng.bounded(3)]);
        // A canceled sale still gets a payment row, for the full charge with status "Canceled".
        payment(booking, employee, channel, charge,
                canceled ? QStringLiteral("Canceled") : QStringLiteral("Paid"),
                canceled ? QStringLiteral("Booking canceled; nothing collected.")
                         : QStringLiteral("Paid in full by %1.").arg(channel.toLower()),
                at);
        activity(booking, employee,
                 QStringLiteral("Booking %1 made for %2 night(s), TZS %3, on %4.")
                     .arg(identity)
                     .arg(nights)
                     .arg(money::format(charge), madeOn.toString(Qt::ISODate)),
                 at);
        if (online)
            activity(booking, QVariant(),
                     QStringLiteral("Booking received online; the room is held for the guest."),
                     at);
        if (canceled)
            activity(booking, employee, QStringLiteral("Booking canceled at the guest's request."),
                     std::min(m_now, at + 7200000));
    }

    // Payment codes come from bookingcodes and the database, not from the generator.
    void payment(qint64 booking, const QVariant& employee, const QString& channel, qint64 cents,
                 const QString& status, const QString& response, qint64 at) {
        seedrows::insertRoomCharge(m_db, m_facility, booking, employee,
                                   bookingcodes::newPaymentCode(m_db), channel, cents, status,
                                   response, at);
    }

    void activity(qint64 booking, const QVariant& employee, const QString& text, qint64 at) {
        bookingrows::insertActivity(m_db, booking, employee, text, at);
    }

    /// A repair on `day` that costs more than the day's sales and expenses so far.
    void addLoss(const QDate& day) {
        // The day runs from its local midnight to the next.
        const qint64 from = m_clock.startOfDayMs(day);
        const qint64 to = m_clock.startOfDayMs(day.addDays(1));
        Sql sales(m_db, QStringLiteral("SELECT CAST(COALESCE(SUM(charge_cents), 0) AS BIGINT) "
                                       "FROM bookings WHERE facility_id = :f AND created_at >= "
                                       ":from AND created_at < :to AND status <> 'canceled'"));
        sales.bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":from"), from)
            .bind(QStringLiteral(":to"), to)
            .exec();
        // Counts every non-canceled booking of the facility created that day, including any the
        // front-desk seeding dated to it.
        const qint64 revenue = sales.next() ? sales.value(0).toLongLong() : 0;
        Sql spent(m_db, QStringLiteral("SELECT CAST(COALESCE(SUM(amount_cents), 0) AS BIGINT) "
                                       "FROM expenses WHERE facility_id = :f AND spent_at >= "
                                       ":from AND spent_at < :to AND deleted_at IS NULL"));
        spent.bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":from"), from)
            .bind(QStringLiteral(":to"), to)
            .exec();
        // Only expenses already stored and not deleted count, so any later expense on this day
        // could make it profitable again.
        const qint64 expenses = spent.next() ? spent.value(0).toLongLong() : 0;
        // Whole ten thousands of shillings, some 150 000 beyond what the day brought in.
        constexpr qint64 step = 1000000;
        // Rounded up to whole 1000000 cents: a margin of 22345600 plus 15000000 gives 37345600,
        // rounded to 38000000. When expenses already exceed revenue, the margin counts as 0 and
        // the repair costs 15000000.
        const qint64 amount =
            (std::max<qint64>(revenue - expenses, 0) + 15000000 + step - 1) / step * step;
        const qint64 at = m_clock.msAt(day, QTime(11, 40));
        seedrows::insertExpense(m_db, {.facilityId = m_facility,
                                       .employeeId = m_staff.first(),
                                       .item = QStringLiteral("Water pump replaced"),
                                       .amountCents = amount,
                                       .description = QStringLiteral(
                                           "The borehole pump burnt out; new pump and fitting."),
                                       .paymentReference = QStringLiteral("Bank transfer"),
                                       .spentAt = at});
    }

    Database& m_db;
    const FacilityClock& m_clock;
    qint64 m_facility;
    qint64 m_now;
    // Seeded in the constructor; every random choice of this seeder comes from it.
    QRandomGenerator m_rng;
    QList<qint64> m_staff;
    QList<Rate> m_rates;
    // Grows by one per sale and wraps over kBuyers.
    int m_nextGuest = 0;
};

} // namespace

// Runs the whole seeding once; the result is seen only in the rows it writes.
void seedReportDays(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 now) {
    SalesSeeder(db, clock, facilityId, now).run();
}
