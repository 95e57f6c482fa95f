// The lapse of held bookings: a guest who booked online and has not checked in by the end of
// the stay's first day is not coming, and the room goes back on sale. The serving process runs
// it now and then; each booking lapses in a write of its own, once, whichever process gets
// there first.

#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/debts.h"
#include "domain/onlinebooking.h"
#include "store/database.h"

namespace online {

int OnlineDesk::lapseHeldBookings(qint64 nowMs) {
    struct Held {
        qint64 id = 0;
        qint64 facilityId = 0;
    };
    QList<Held> due;
    m_db.read([&] {
        // A first day has ended only for stays that began before now.
        Sql q(m_db, QStringLiteral("SELECT id, facility_id, stay_start FROM bookings WHERE status "
                                   "= 'held' AND stay_start < :now ORDER BY stay_start LIMIT "
                                   "500"));
        q.bind(QStringLiteral(":now"), nowMs).exec();
        while (q.next()) {
            const QDate firstDay = m_clock.toLocal(q.value(2).toLongLong()).date();
            if (m_clock.startOfDayMs(firstDay.addDays(1)) <= nowMs)
                due.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
        }
    });
    int lapsed = 0;
    for (const Held& held : due) {
        const auto turn = m_db.takeTurn(held.facilityId);
        lapsed += m_db.write([&] {
            Sql change(m_db, QStringLiteral("UPDATE bookings SET status = 'canceled', updated_at = "
                                            ":now WHERE id = :id AND status = 'held'"));
            change.bind(QStringLiteral(":now"), nowMs).bind(QStringLiteral(":id"), held.id).exec();
            if (change.rowsAffected() != 1)
                return 0; // checked in, canceled or lapsed meanwhile
            bookingrows::insertActivity(m_db, held.id, QVariant(),
                                        QStringLiteral("Held booking lapsed: the guest did not "
                                                       "arrive."),
                                        nowMs);
            const debts::Settlement settled =
                debts::settle(m_db, held.facilityId, held.id, QVariant(), 0, QString(),
                              QStringLiteral("since the held booking lapsed"), nowMs);
            for (const QString& activity : settled.activities)
                bookingrows::insertActivity(m_db, held.id, QVariant(), activity, nowMs);
            return 1;
        });
    }
    return lapsed;
}

} // namespace online
