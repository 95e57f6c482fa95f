/*
 * Generates the demo facility's bookings room by room, each with its payments and activity rows,
 * drawing every random choice from the caller's generator. seed builds a Stays over the facility's
 * staff, rates and rooms, and addBookings walks the rooms in order. For each room it makes a run
 * of past stays ending before the room's first planned stay, then the room's entries from kToday,
 * then bookings further ahead. Every booking goes through addBooking, which prices it from the
 * rate list, inserts it, then writes its payments and activities. Customers are created on first
 * use and cached by guest index, so each entry of kGuests gets at most one customer row.
 */
#include "seed/demostays.h"

#include "domain/bookingcodes.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "seed/demotables.h"
#include "seed/seedrows.h"
#include "store/database.h"

#include <QHash>
#include <QRandomGenerator>
#include <algorithm>
#include <optional>

namespace demostays {

namespace {

using namespace demotables;
using seedrows::randomCode;
using seedrows::shillings;

// Holds references to the caller's facility lists, so the Facility passed in must outlive this
// object.
class Stays {
public:
    Stays(Database& db, const FacilityClock& clock, const Facility& facility, QRandomGenerator& rng)
        : m_db(db)
        , m_clock(clock)
        , m_facility(facility.id)
        , m_now(facility.now)
        , m_staff(facility.staff)
        , m_rates(facility.rates)
        , m_rooms(facility.rooms)
        , m_rng(rng) {}

    void addBookings() {
        const QDate today = m_clock.today();
        const QTime checkout(10, 0);
        const QTime arrival(14, 0);
        const QStringList channels{QStringLiteral("Cash"), QStringLiteral("Mobile Money"),
                                   QStringLiteral("Card")};
        // Arrival is 14:00 on the start day and departure 10:00 after the nights; startDay -2 with
        // 2 nights arrives two days ago and leaves today at 10:00.
        auto stayMs = [&](int startDay, int nights) {
            return std::make_pair(m_clock.msAt(today.addDays(startDay), arrival),
                                  m_clock.msAt(today.addDays(startDay + nights), checkout));
        };
        // The room whose calendar shows the current and the next month filled with stays.
        const int calendarRoom = int(m_rooms.size()) - 1;
        // Zero or negative: the 1st of this month relative to today, e.g. -16 on the 17th.
        // toNextMonthEnd counts to the 1st of the month after next, e.g. 45 from the 17th of a
        // 31-day month followed by a 30-day one.
        const int fromMonthStart = int(today.daysTo(QDate(today.year(), today.month(), 1)));
        const int toNextMonthEnd =
            int(today.daysTo(QDate(today.year(), today.month(), 1).addMonths(2)));
        int guest = 0;
        for (int roomIndex = 0; roomIndex < m_rooms.size(); ++roomIndex) {
            const Room& room = m_rooms[roomIndex];
            // Defaults for a room with no planned stay: history then ends on day -1 and bookings
            // ahead start from day 2 to 4.
            int firstPlanned = 15;
            int afterPlanned = 1;
            for (const PlannedStay& p : kToday) {
                if (p.room != roomIndex)
                    continue;
                firstPlanned = std::min(firstPlanned, p.startDay);
                afterPlanned = std::max(afterPlanned, p.startDay + p.nights);
            }
            // Stays of the last two weeks, all over before the room's first planned stay.
            const int historyEnd = std::min(firstPlanned, 0) - 1;
            // History starts 12 to 14 days back; the calendar room reaches back to the 1st of the
            // month when that is earlier.
            int day = -14 + m_rng.bounded(3);
            if (roomIndex == calendarRoom)
                day = std::min(day, fromMonthStart);
            while (true) {
                const int nights = 1 + m_rng.bounded(4);
                // A stay may end on historyEnd but not after; with a first planned stay on day -3,
                // historyEnd is -4.
                if (day + nights > historyEnd)
                    break;
                const auto [start, end] = stayMs(day, nights);
                // Values 85 to 99 cancel, about 15 in 100 past stays.
                const bool canceled = m_rng.bounded(100) >= 85;
                // The guest counter runs across all rooms and wraps over kGuests, so guests return
                // across bookings.
                addBooking(room, guest++ % int(std::size(kGuests)), start, end, nights, channels,
                           canceled ? QStringLiteral("canceled") : QStringLiteral("checked-out"));
                // Leaves 1 to 4 free days before the next past stay.
                day += nights + 1 + m_rng.bounded(4);
            }
            // Planned stays keep their own status and force their flags through Extras instead of
            // random draws.
            for (const PlannedStay& p : kToday) {
                if (p.room != roomIndex)
                    continue;
                const auto [start, end] = stayMs(p.startDay, p.nights);
                Extras extras;
                extras.online = p.online;
                extras.discount = p.discount;
                extras.debt = p.debt;
                addBooking(room, guest++ % int(std::size(kGuests)), start, end, p.nights, channels,
                           QString::fromLatin1(p.status), extras);
            }
            // Bookings further ahead.
            day = afterPlanned + 1 + m_rng.bounded(3);
            // Most rooms stop taking arrivals before day 14; the calendar room goes on until the
            // day before the month after next begins. A stay that starts before the limit may run
            // past it.
            while (day < (roomIndex == calendarRoom ? toNextMonthEnd - 1 : 14)) {
                const int nights = 1 + m_rng.bounded(4);
                const auto [start, end] = stayMs(day, nights);
                const int roll = m_rng.bounded(100);
                Extras extras;
                // Roughly one in four bookings ahead is online and so "held"; the rest are
                // "pending".
                extras.online = roll >= 75;
                addBooking(room, guest++ % int(std::size(kGuests)), start, end, nights, channels,
                           *extras.online ? QStringLiteral("held") : QStringLiteral("pending"),
                           extras);
                // The calendar room keeps gaps of 1 to 2 days so its calendar looks full; other
                // rooms leave 2 to 7.
                day += nights +
                       (roomIndex == calendarRoom ? 1 + m_rng.bounded(2) : 2 + m_rng.bounded(6));
            }
        }
    }

    // Counts every booking added, canceled ones included.
    int bookings() const { return m_bookingCount; }

private:
    /// What a booking has beyond its stay and status; random where not given.
    struct Extras {
        // Each unset field is drawn at random in addBooking.
        std::optional<bool> online;
        std::optional<bool> discount;
        std::optional<bool> debt;
    };

    // The counter is raised first, so the first booking uses 1 when spreading creation times
    // below.
    void addBooking(const Room& room, int guest, qint64 start, qint64 end, int nights,
                    const QStringList& channels, const QString& status, const Extras& extras = {}) {
        ++m_bookingCount;
        // priceOf gives 0 for a rate not in the list, which makes total and charge 0.
        const qint64 price = priceOf(room.rateId);
        const qint64 total = price * nights;
        const bool discount = extras.discount.value_or(m_rng.bounded(10) == 0);
        // A discount takes 500000 cents off each night: 3 nights at 7500000 give a total of
        // 22500000 and a charge of 21000000.
        const qint64 charge = discount ? total - 500000 * nights : total;
        // Unless forced, one booking in eight is online; online bookings get a null employee.
        const bool online = extras.online.value_or(m_rng.bounded(8) == 0);
        const QVariant employee =
            online ? QVariant() : QVariant(m_staff[m_rng.bounded(int(m_staff.size()))]);
        // Bookings for later stays were made over the last days, not all in the last hour, so
        // that each day's report has its own sales.
        const qint64 created = std::min(m_now - 3600000 - qint64(m_bookingCount % 12) * 86400000,
                                        start - qint64(m_rng.bounded(5)) * 86400000 - 7200000);

        // Check-in lands up to three hours after arrival but never later than a minute before now;
        // check-out is up to two hours before the stay's end.
        QVariant checkedIn, checkedOut;
        if (status == u"checked-out" || status == u"checked-in")
            checkedIn = std::min(m_now - 60000, start + qint64(m_rng.bounded(180)) * 60000);
        if (status == u"checked-out")
            checkedOut = end - qint64(m_rng.bounded(120)) * 60000;

        const QString identity = bookingcodes::newCode(m_db, m_facility);
        const qint64 booking = seedrows::insertBooking(
            m_db,
            {.facilityId = m_facility,
             .identity = identity,
             .status = status,
             .rateId = room.rateId,
             .rateSnapshot = bookingrows::rateSnapshot(m_db, m_clock, m_facility, room.rateId),
             .roomId = room.id,
             .customerId = customer(guest),
             .employeeId = employee,
             .stayStart = start,
             .stayEnd = end,
             .nights = nights,
             .totalCents = total,
             .chargeCents = charge,
             .origin = QString::fromLatin1(kPlaces[m_rng.bounded(int(std::size(kPlaces)))]),
             .destination = QString::fromLatin1(kPlaces[m_rng.bounded(int(std::size(kPlaces)))]),
             .otherInformation = m_rng.bounded(4) == 0
                                     ? QStringLiteral("Late arrival, keep the room.")
                                     : QString::fromLatin1(""),
             .assignment = m_rng.bounded(3) == 0 ? QStringLiteral("Manual Assigned Room")
                                                 : QStringLiteral("Auto-Assigned Room"),
             .checkedInAt = checkedIn,
             .checkedOutAt = checkedOut,
             .createdAt = created,
             .updatedAt = std::max({created, checkedIn.toLongLong(), checkedOut.toLongLong()})});
        activity(booking, employee,
                 QStringLiteral("Booking %1 created for room %2, %3 night(s).")
                     .arg(identity, room.name)
                     .arg(nights),
                 created);
        if (discount)
            activity(booking, employee,
                     QStringLiteral("Discount given: TZS %1 instead of TZS %2.")
                         .arg(shillings(charge), shillings(total)),
                     created);

        // Payments: most pay in full; some leave part as a debt, still open while the stay lasts.
        const QString channel = channels[m_rng.bounded(int(channels.size()))];
        // A canceled booking gets one "Canceled" payment row for the whole charge and no debt,
        // check-in or check-out.
        if (status == u"canceled") {
            activity(booking, employee, QStringLiteral("Booking canceled at the guest's request."),
                     std::min(m_now - 60000, created + 3600000));
            payment(booking, employee, channel, charge, QStringLiteral("Canceled"),
                    QStringLiteral("Booking canceled; nothing collected."), created);
            return;
        }
        // Unless forced, one booking in four leaves part of its charge as debt.
        const bool withDebt = extras.debt.value_or(m_rng.bounded(4) == 0);
        if (withDebt) {
            // Half the charge rounded down to whole 100000 cents: a charge of 7500000 pays 3700000
            // and leaves 3800000 as debt.
            const qint64 paid = (charge / 2 / 100000) * 100000;
            payment(booking, employee, channel, paid, QStringLiteral("Paid"),
                    QStringLiteral("Paid by %1.").arg(channel.toLower()), created);
            // Only checked-out stays can have their debt settled, half of the time; all others
            // keep it "Pending".
            const bool settled = status == u"checked-out" && m_rng.bounded(2) == 0;
            payment(booking, employee, QStringLiteral("Debt"), charge - paid,
                    settled ? QStringLiteral("Paid") : QStringLiteral("Pending"),
                    settled ? QStringLiteral("Debt collected in cash.")
                            : QStringLiteral("To be paid by the guest later."),
                    created);
            activity(booking, employee,
                     QStringLiteral("Payment of TZS %1 received by %2; TZS %3 left as debt.")
                         .arg(shillings(paid), channel.toLower(), shillings(charge - paid)),
                     created);
        } else {
            payment(booking, employee, channel, charge, QStringLiteral("Paid"),
                    QStringLiteral("Paid in full by %1.").arg(channel.toLower()), created);
            activity(booking, employee,
                     QStringLiteral("Payment of TZS %1 received by %2.")
                         .arg(shillings(charge), channel.toLower()),
                     created);
        }
        // Desk bookings get an SMS confirmation a minute after creation half of the time; both
        // these activities have no employee.
        if (online)
            activity(booking, QVariant(),
                     QStringLiteral("Booking received online; the room is held for the guest."),
                     created);
        else if (m_rng.bounded(2) == 0)
            activity(booking, QVariant(),
                     QStringLiteral("Booking confirmation sent to the guest by SMS."),
                     created + 60000);
        // Guests who booked online are checked in and out by the desk all the same.
        const QVariant desk = employee.isNull() ? QVariant(m_staff.first()) : employee;
        if (!checkedIn.isNull())
            activity(booking, desk, QStringLiteral("Guest checked in to room %1.").arg(room.name),
                     checkedIn.toLongLong());
        if (!checkedOut.isNull())
            activity(booking, desk, QStringLiteral("Guest checked out of room %1.").arg(room.name),
                     checkedOut.toLongLong());
    }

    // Inserts the customer once per guest index and returns the cached id afterwards; every
    // customer is dated 30 days before the seeding instant.
    qint64 customer(int index) {
        if (m_customers.contains(index))
            return m_customers.value(index);
        Sql insert(m_db,
                   QStringLiteral("INSERT INTO customers (facility_id, phone, name, created_at) "
                                  "VALUES (:f, :p, :n, :at) RETURNING id"));
        insert.bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":p"), QString::fromLatin1(kGuests[index][1]))
            .bind(QStringLiteral(":n"), QString::fromLatin1(kGuests[index][0]))
            .bind(QStringLiteral(":at"), m_now - 30LL * 86400000)
            .exec();
        m_customers.insert(index, insert.insertedId());
        return m_customers.value(index);
    }

    void activity(qint64 booking, const QVariant& employee, const QString& text, qint64 at) {
        bookingrows::insertActivity(m_db, booking, employee, text, at);
    }

    // The payment code is "PAY-" and eight random characters from the same generator, so codes
    // follow the seeded sequence.
    void payment(qint64 booking, const QVariant& employee, const QString& channel, qint64 cents,
                 const QString& status, const QString& response, qint64 at) {
        seedrows::insertRoomCharge(m_db, m_facility, booking, employee,
                                   QStringLiteral("PAY-") + randomCode(m_rng, 8), channel, cents,
                                   status, response, at);
    }

    // Linear search of the rate list by id.
    qint64 priceOf(qint64 rateId) const {
        for (const auto& r : m_rates) {
            if (r.first == rateId)
                return r.second;
        }
        return 0;
    }

    Database& m_db;
    const FacilityClock& m_clock;
    qint64 m_facility;
    qint64 m_now;
    const QList<qint64>& m_staff;
    const QList<std::pair<qint64, qint64>>& m_rates;
    const QList<Room>& m_rooms;
    QRandomGenerator& m_rng;
    // Guest index to customer id, filled by customer().
    QHash<int, qint64> m_customers;
    int m_bookingCount = 0;
};

} // namespace

// Runs a single pass of addBookings and returns how many bookings it added.
int seed(Database& db, const FacilityClock& clock, const Facility& facility,
         QRandomGenerator& rng) {
    Stays stays(db, clock, facility, rng);
    stays.addBookings();
    return stays.bookings();
}

} // namespace demostays
