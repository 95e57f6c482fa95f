#include "domain/reports.h"

#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/records.h"
#include "store/database.h"

Reports::Reports(Database& db, const FacilityClock& clock)
    : m_db(db)
    , m_clock(clock) {}

Outcome<JsonText> Reports::bookingsOfDay(const Actor& actor, const QString& dateText) {
    const auto day = m_clock.parseClientDay(dateText);
    if (!day)
        return bookingrows::dateNotUnderstood(dateText);
    const qint64 from = m_clock.startOfDayMs(*day);
    const qint64 to = m_clock.startOfDayMs(day->addDays(1));
    // A stay covers the day when it overlaps it; a stay without length covers the day it is on.
    // The search runs over the index by end of stay, bounded on both sides: the stay ends on
    // or after the day's start, and at the latest the facility's longest stay after its end.
    static const QString statement =
        QStringLiteral("SELECT id FROM bookings WHERE facility_id = :f AND %1 ORDER BY "
                       "stay_start, id")
            .arg(bookingrows::meetsWithin(QStringLiteral(":from"), QStringLiteral(":to")));
    Sql q(m_db, statement);
    q.bind(QStringLiteral(":f"), actor.facilityId)
        .bind(QStringLiteral(":from"), from)
        .bind(QStringLiteral(":to"), to)
        .exec();
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    return JsonText{records::ticketsJson(m_db, m_clock, actor.facilityId, ids)};
}
