/*
 * Shared rules for selling a stay and for changing one: they read the desk's texts (whole numbers,
 * stay duration, assignment), check that a stay has not already ended, price some nights within
 * the money bound, read a room or rate of the facility and refuse one that cannot be used, and
 * write payment records and activity text for a payment split. Each function stands alone and
 * returns a value or a `Refusal`, so callers such as `FrontDesk::create` run them one after
 * another and stop at the first refusal. Rooms and rates are fetched by id alone and then compared
 * with the facility, so another facility's row counts as missing. The conflict answer adds a
 * summary element to the tickets JSON text by editing the text directly, without parsing it again.
 */
#include "domain/sellingrules.h"

#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/debts.h"
#include "domain/records.h"
#include "store/money.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

namespace selling {

namespace {

// Any method other than cash, mobile or card, including an empty one, is recorded as to be paid
// later.
QString paymentResponse(const stays::Part& part) {
    if (part.method == u"cash")
        return QStringLiteral("Paid in cash at the front desk.");
    if (part.method == u"mobile")
        return QStringLiteral("Paid by mobile money at the front desk.");
    if (part.method == u"card")
        return QStringLiteral("Paid by card at the front desk.");
    return QStringLiteral("To be paid by the guest later.");
}

/// A booking as the desk names it: its code and the day its stay starts.
std::pair<QString, QString> nameOf(Database& db, const FacilityClock& clock, qint64 bookingId) {
    // A missing booking gives "?" for both its code and its day, so the refusal in `inTheWay` is
    // still built. `stay_start` is converted to the facility's local date.
    Sql q(db, QStringLiteral("SELECT identity, stay_start FROM bookings WHERE id = :b"));
    q.bind(QStringLiteral(":b"), bookingId).exec();
    if (!q.next())
        return {QStringLiteral("?"), QStringLiteral("?")};
    return {q.value(0).toString(), stays::shortDay(clock.toLocal(q.value(1).toLongLong()).date())};
}

} // namespace

std::optional<int> wholeNumber(const QString& text) {
    // The pattern takes one to six digits, optionally followed by a point and zeros only. So
    // "3.0", "3." and "007" give 3, 3 and 7, while "3.5", "-1" and "1234567" give nothing.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6})(?:\\.0*)?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

QString nightsText(int count) {
    return count == 1 ? QStringLiteral("1 night") : QStringLiteral("%1 nights").arg(count);
}

std::optional<Refusal> durationRefused(const QString& text, const availability::Stay& stay) {
    // A blank or non-numeric duration falls through to the duration-wrong refusal, which echoes
    // the text cut to 20 characters.
    const auto said = wholeNumber(text);
    if (said && *said == 0)
        return Refusal{400, TextId::AtLeastOneNight};
    if (said && *said == stay.nights.count)
        return std::nullopt;
    return Refusal{400, Message(TextId::StayDurationWrong,
                                {stays::shortDay(stay.nights.first),
                                 stays::shortDay(stay.nights.first.addDays(stay.nights.count)),
                                 texts::nightsWord(stay.nights.count), text.left(20)})};
}

std::optional<Refusal> endedBeforeToday(const FacilityClock& clock,
                                        const availability::Stay& stay) {
    // The check-out day is the first night plus the count. For a first night on the 10th and 2
    // nights, it is the 12th, so the stay is refused only from the 13th on. The dates are
    // formatted in a fixed English (US) locale, whatever the system locale.
    const QDate checkOutDay = stay.nights.first.addDays(stay.nights.count);
    if (checkOutDay >= clock.today())
        return std::nullopt;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return Refusal{400, Message(TextId::StayEndedBeforeToday,
                                {english.toString(stay.nights.first, QStringLiteral("MMM d, yyyy")),
                                 english.toString(checkOutDay, QStringLiteral("MMM d, yyyy")),
                                 english.toString(clock.today(), QStringLiteral("MMM d, yyyy"))})};
}

Outcome<qint64> priceOf(qint64 priceCents, int nights) {
    // An overflowing product and a product above the bound get the same refusal.
    const auto total = money::multiply(priceCents, nights);
    if (total && money::withinBound(*total))
        return *total;
    return Refusal{
        400, Message(TextId::PriceAboveBound, {texts::nightsWord(nights), money::format(priceCents),
                                               money::format(money::kMaxCents)})};
}

std::optional<Room> readRoom(Database& db, qint64 facilityId, qint64 roomId) {
    // The facility is compared after the fetch, so another facility's room is reported exactly
    // like a missing one.
    Sql q(db, QStringLiteral("SELECT name, status, rate_id, facility_id FROM rooms WHERE id = :r"));
    q.bind(QStringLiteral(":r"), roomId).exec();
    if (!q.next() || q.value(3).toLongLong() != facilityId)
        return std::nullopt;
    return Room{roomId, q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()};
}

std::optional<Rate> readRate(Database& db, qint64 facilityId, qint64 rateId) {
    Sql q(db, QStringLiteral("SELECT name, price_cents, facility_id, status FROM rates WHERE id = "
                             ":r"));
    q.bind(QStringLiteral(":r"), rateId).exec();
    if (!q.next() || q.value(2).toLongLong() != facilityId)
        return std::nullopt;
    // `inService` is true only for the exact status "active".
    return Rate{q.value(0).toString(), q.value(1).toLongLong(), q.value(3).toString() == u"active"};
}

std::optional<Refusal> rateOutOfService(const std::optional<Rate>& rate) {
    // A missing rate passes this check. `create` refuses a missing rate with a 404 before calling
    // it.
    if (!rate || rate->inService)
        return std::nullopt;
    return Refusal{409, Message(TextId::RateOutOfService, {rate->name})};
}

std::optional<Refusal> roomRefused(const std::optional<Room>& room, qint64 rateId,
                                   const QString& rateName) {
    // The checks run in order: missing, then wrong rate, then out of service. A room of another
    // rate that is also inactive gets the wrong-rate refusal.
    if (!room)
        return Refusal{404, Message(TextId::NoSuchRecord, {QStringLiteral("room_id")})};
    if (room->rateId != rateId)
        return Refusal{409, Message(TextId::RoomNotOfRate, {room->name, rateName})};
    if (room->status != u"active")
        return Refusal{409, Message(TextId::RoomOutOfService, {room->name})};
    return std::nullopt;
}

QByteArray conflictList(Database& db, const FacilityClock& clock, qint64 facilityId,
                        const QList<qint64>& ids, const Room& room,
                        const availability::Stay& stay) {
    // The tickets text is edited as bytes. For no tickets, "[]" becomes "[" and then
    // "[{summary}]". For tickets, "[{…}]" becomes "[{…}," and then the summary and "]".
    QByteArray list = records::ticketsJson(db, clock, facilityId, ids);
    const QJsonObject summary{
        {QStringLiteral("conflicts"), ids.size()},
        {QStringLiteral("room_id"), room.id},
        {QStringLiteral("room"), room.name},
        {QStringLiteral("firstNight"), stay.nights.first.toString(Qt::ISODate)},
        {QStringLiteral("nights"), stay.nights.count},
        {QStringLiteral("message"),
         QStringLiteral("Room %1 is already booked on %2 of the nights from %3 to %4.")
             .arg(room.name)
             .arg(ids.size() == 1 ? QStringLiteral("one") : QString::number(ids.size()))
             .arg(stays::shortDay(stay.nights.first),
                  stays::shortDay(stay.nights.first.addDays(stay.nights.count)))},
    };
    list.chop(1); // the closing bracket
    if (list.size() > 1)
        list += ',';
    list += QJsonDocument(summary).toJson(QJsonDocument::Compact);
    list += ']';
    return list;
}

void insertPayments(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employeeId,
                    const QString& type, const QList<stays::Part>& parts, qint64 now) {
    // Paid parts are recorded as paid and the others as pending, each with a response text chosen
    // by its method.
    for (const stays::Part& part : parts)
        debts::insertRecord(db, facilityId, bookingId, employeeId, type, part.channel, part.cents,
                            QString(part.paid() ? debts::kPaid : debts::kPending),
                            paymentResponse(part), now);
}

QString splitText(const QList<stays::Part>& parts) {
    QStringList out;
    for (const stays::Part& part : parts)
        out << QStringLiteral("%1 TZS %2%3")
                   .arg(part.channel, money::format(part.cents),
                        part.paid() ? QString() : QStringLiteral(" (pending)"));
    // An empty split gives "nothing to pay" instead of an empty string.
    return out.isEmpty() ? QStringLiteral("nothing to pay") : out.join(QStringLiteral(", "));
}

Outcome<QString> assignmentOf(const QString& text) {
    // Only the exact texts pass, so a valid text padded with spaces is refused rather than
    // trimmed.
    if (text.trimmed().isEmpty())
        return QStringLiteral("Auto-Assigned Room");
    if (text == u"Auto-Assigned Room" || text == u"Manual Assigned Room")
        return text;
    return Refusal{400, TextId::AssignmentInvalid};
}

Refusal inTheWay(Database& db, const FacilityClock& clock, const QString& roomName, qint64 otherId,
                 const std::optional<int>& extensionDays) {
    // Without `extensionDays`, the refusal is the one for a move. With them, it is the refusal for
    // an extension, naming "one day" for 1 and the number of days otherwise.
    const auto [code, day] = nameOf(db, clock, otherId);
    if (!extensionDays)
        return {409, Message(TextId::RoomBookedChooseAnother, {roomName, day, code})};
    const QString days = *extensionDays == 1
                             ? texts::word(TextId::OneDay)
                             : texts::word(TextId::Days, QString::number(*extensionDays));
    return {409, Message(TextId::RoomBookedNoExtension, {roomName, day, code, days})};
}

} // namespace selling
