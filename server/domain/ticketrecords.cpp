// The ticket records: a booking with its room, guest, rate and payments, written as JSON text
// straight from a fixed number of set-based queries whatever the length of the list.

#include "common/jsonwriter.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/records.h"
#include "store/database.h"
#include "store/money.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>

namespace records {

using namespace Qt::StringLiterals;

QJsonObject ticket(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 bookingId) {
    const QJsonArray list = tickets(db, clock, facilityId, {bookingId});
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

QJsonArray tickets(Database& db, const FacilityClock& clock, qint64 facilityId,
                   const QList<qint64>& bookingIds) {
    if (bookingIds.isEmpty())
        return {};
    return QJsonDocument::fromJson(ticketsJson(db, clock, facilityId, bookingIds)).array();
}

namespace {

/// A text column as a JSON string: in place from SQLite's row when it can be.
void text(json::Writer& w, const Sql& q, int column) {
    if (const auto bytes = q.utf8(column))
        w.utf8(*bytes);
    else
        w.value(q.value(column).toString());
}

void dateTime(json::Writer& w, const FacilityClock& clock, qint64 ms) {
    char text[23];
    if (clock.formatLocal(ms, text))
        w.plain(QLatin1StringView(text, 23));
    else
        w.value(clock.formatLocal(ms));
}

void amount(json::Writer& w, qint64 cents) {
    char text[24];
    const qsizetype at = money::format(cents, text);
    w.plain(QLatin1StringView(text + at, 24 - at));
}

/// Where each part of a list lies in a buffer of JSON text.
struct Span {
    qsizetype from = 0, to = 0;
};

/// The payments of each booking, each a JSON array written once into `text`.
struct PaymentLists {
    QByteArray text;
    QHash<qint64, Span> of;
};

PaymentLists paymentLists(Database& db, const FacilityClock& clock, const QString& ids) {
    static const QString statement =
        QStringLiteral("SELECT id, booking_id, identity, type, channel, charge_cents, status, "
                       "response, created_at, employee_id FROM payments WHERE %1 ORDER BY "
                       "booking_id, created_at, id");
    PaymentLists lists;
    {
        Sql p(db, db.dialect().inIdsOf(statement, QStringLiteral("booking_id")));
        p.bind(QStringLiteral(":ids"), ids).exec();
        json::Writer w(lists.text); // one array after another, each booking's span noted
        qint64 booking = 0;
        qsizetype from = -1;
        const auto close = [&] {
            if (from < 0)
                return;
            w.endArray();
            lists.of.insert(booking, Span{from, w.written()});
        };
        while (p.next()) {
            const qint64 bookingId = p.integer(1);
            if (from < 0 || bookingId != booking) {
                close();
                booking = bookingId;
                w.beginArray();
                from = w.written() - 1;
            }
            w.beginObject();
            w.key("booking_id"_L1).value(bookingId);
            w.key("channel"_L1);
            text(w, p, 4);
            w.key("charge"_L1);
            amount(w, p.integer(5));
            w.key("created_at"_L1);
            dateTime(w, clock, p.integer(8));
            w.key("employee_id"_L1);
            p.isNull(9) ? w.null() : w.value(p.integer(9));
            w.key("id"_L1).value(p.integer(0));
            w.key("identity"_L1);
            text(w, p, 2);
            w.key("response"_L1);
            text(w, p, 7);
            w.key("status"_L1);
            text(w, p, 6);
            w.key("type"_L1);
            text(w, p, 3);
            w.endObject();
        }
        close();
    } // the writer finishes `lists.text` here
    return lists;
}

/// One ticket written into the list's buffer, with two places left open: its rate's record and
/// its room's state now, which are known once every ticket has been read.
struct Placed {
    Span span;
    qsizetype rateAt = 0;
    qsizetype availabilityAt = -1; // -1: written already (a room out of service)
    qint64 rateId = 0, roomId = 0;
};

constexpr int kRoomStatus = 24;

} // namespace

QByteArray ticketsJson(Database& db, const FacilityClock& clock, qint64 facilityId,
                       const QList<qint64>& bookingIds) {
    if (bookingIds.isEmpty())
        return QByteArrayLiteral("[]");
    const QString ids = Sql::idList(bookingIds);
    const PaymentLists payments = paymentLists(db, clock, ids);

    // The bookings themselves, with what one row of each joined table adds, written as they are
    // read; the rates and the rooms' state now follow in one query each. Lists are fetched by
    // their ids alone (the primary key, or the index of the parent's id) and the facility is
    // checked on each row: with the facility in the WHERE clause SQLite would rather walk the
    // facility's index.
    static const QString bookingsText = QStringLiteral(
        "SELECT b.id, b.facility_id, b.identity, b.status, b.rate_id, b.rate_snapshot, "
        "b.room_id, b.customer_id, b.employee_id, b.stay_start, b.stay_end, b.stay_duration, "
        "b.checkout_time, b.total_cost_cents, b.charge_cents, b.origin, b.destination, "
        "b.other_information, b.assignment, b.checked_in_at, b.checked_out_at, b.created_at, "
        "b.updated_at, r.name, r.status, c.name, c.phone, e.name FROM bookings b JOIN rooms r "
        "ON r.id = b.room_id JOIN customers c ON c.id = b.customer_id LEFT JOIN employees e ON "
        "e.id = b.employee_id WHERE %1");
    QHash<qint64, Placed> placed;
    placed.reserve(bookingIds.size());
    QList<qint64> rateIds, roomIds;
    QSet<qint64> seenRates, seenRooms;
    QByteArray written;
    {
        Sql q(db, db.dialect().inIdsOf(bookingsText, QStringLiteral("b.id")));
        q.bind(QStringLiteral(":ids"), ids).exec();
        json::Writer w(written);
        while (q.next()) {
            if (q.integer(1) != facilityId)
                continue; // another facility's booking is never answered
            const qint64 id = q.integer(0);
            Placed& t = placed[id];
            t.rateId = q.integer(4);
            t.roomId = q.integer(6);
            // Keys in sorted order, as QJsonDocument writes an object.
            w.beginObject();
            t.span.from = w.written() - 1;
            w.key("assignment"_L1);
            text(w, q, 18);
            w.key("chargeAmount"_L1);
            amount(w, q.integer(14));
            w.key("checkedOutTime"_L1);
            if (!q.isNull(20))
                dateTime(w, clock, q.integer(20));
            else if (q.value(3).toString() == u"checked-in")
                w.value(QStringView(u"Active Stay"));
            else
                w.value(QStringView(u"waiting"));
            w.key("checkinTime"_L1);
            if (q.isNull(19))
                w.value(QStringView(u"waiting"));
            else
                dateTime(w, clock, q.integer(19));
            w.key("checkoutTime"_L1);
            text(w, q, 12);
            w.key("created_at"_L1);
            dateTime(w, clock, q.integer(21));
            w.key("customerName"_L1);
            text(w, q, 25);
            w.key("customer_id"_L1).value(q.integer(7));
            w.key("employee"_L1);
            if (q.isNull(27)) {
                w.null();
            } else {
                w.beginObject().key("name"_L1);
                text(w, q, 27);
                w.endObject();
            }
            w.key("employee_id"_L1);
            q.isNull(8) ? w.null() : w.value(q.integer(8));
            w.key("facility_id"_L1).value(facilityId);
            w.key("from"_L1);
            text(w, q, 15);
            w.key("id"_L1).value(id);
            w.key("identity"_L1);
            text(w, q, 2);
            w.key("otherInformation"_L1);
            text(w, q, 17);
            w.key("phoneNumber"_L1);
            text(w, q, 26);
            w.key("rate"_L1).raw({});
            t.rateAt = w.written();
            w.key("rateRaw"_L1);
            text(w, q, 5);
            w.key("rate_id"_L1).value(t.rateId);
            w.key("room"_L1).beginObject();
            w.key("availability"_L1);
            if (q.value(kRoomStatus).toString() != u"active") {
                w.value(QStringView(u"Out of service"));
            } else {
                w.raw({});
                t.availabilityAt = w.written();
            }
            w.key("id"_L1).value(t.roomId);
            w.key("name"_L1);
            text(w, q, 23);
            w.key("rate_id"_L1).value(t.rateId);
            w.key("status"_L1);
            text(w, q, kRoomStatus);
            w.endObject();
            w.key("room_id"_L1).value(t.roomId);
            w.key("status"_L1);
            text(w, q, 3);
            w.key("stayDuration"_L1).value(QString::number(q.integer(11)));
            w.key("stayEndDate"_L1);
            dateTime(w, clock, q.integer(10));
            w.key("stayStartDate"_L1);
            dateTime(w, clock, q.integer(9));
            w.key("tickets"_L1);
            const auto list = payments.of.constFind(id);
            if (list == payments.of.constEnd())
                w.raw("[]");
            else
                w.raw(QByteArrayView(payments.text).sliced(list->from, list->to - list->from));
            w.key("to"_L1);
            text(w, q, 16);
            w.key("totalCost"_L1);
            amount(w, q.integer(13));
            w.key("updated_at"_L1);
            dateTime(w, clock, q.integer(22));
            w.endObject();
            t.span.to = w.written();
            if (!seenRates.contains(t.rateId)) {
                seenRates.insert(t.rateId);
                rateIds << t.rateId;
            }
            if (!seenRooms.contains(t.roomId)) {
                seenRooms.insert(t.roomId);
                roomIds << t.roomId;
            }
        }
    }

    // A rate is written once and copied into each of its tickets; so is a room's state now.
    QHash<qint64, QByteArray> rateById;
    for (const QJsonValue& value : rates(db, clock, facilityId, rateIds)) {
        QByteArray rateText;
        json::write(rateText, value);
        rateById.insert(value.toObject().value(QStringLiteral("id")).toInteger(), rateText);
    }
    QHash<qint64, QByteArray> stateById;
    const QHash<qint64, QString> now = bookingrows::roomsHeldNow(db, clock, facilityId, roomIds);
    for (auto it = now.begin(); it != now.end(); ++it)
        json::write(stateById[it.key()], QJsonValue(it.value()));
    static const QByteArray noRate = QByteArrayLiteral("{}");
    static const QByteArray available = QByteArrayLiteral("\"Available\"");

    QByteArray out;
    out.reserve(written.size() + 2);
    out += '[';
    bool first = true;
    const char* const base = written.constData();
    for (const qint64 id : bookingIds) {
        const auto it = placed.constFind(id);
        if (it == placed.constEnd())
            continue;
        if (!first)
            out += ',';
        first = false;
        const Placed& t = *it;
        const auto rate = rateById.constFind(t.rateId);
        out.append(base + t.span.from, t.rateAt - t.span.from);
        out.append(rate == rateById.constEnd() || rate->isEmpty() ? noRate : *rate);
        if (t.availabilityAt < 0) {
            out.append(base + t.rateAt, t.span.to - t.rateAt);
            continue;
        }
        out.append(base + t.rateAt, t.availabilityAt - t.rateAt);
        const auto state = stateById.constFind(t.roomId);
        out.append(state == stateById.constEnd() ? available : *state);
        out.append(base + t.availabilityAt, t.span.to - t.availabilityAt);
    }
    out += ']';
    return out;
}

} // namespace records
