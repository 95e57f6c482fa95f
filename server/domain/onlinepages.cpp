// What the guests' booking page reads: the facility with its rates and pictures, which rates
// have a room free for a stay, and a booking's answer page. See onlinebooking.h.

#include "domain/availability.h"
#include "domain/clock.h"
#include "domain/onlinebooking.h"
#include "domain/passwords.h"
#include "domain/sellingrules.h"
#include "domain/stays.h"
#include "store/database.h"

#include <QRegularExpression>
#include <algorithm>

namespace online {

namespace {

// Pairs an HTTP-style status with one of the refusal keys. The key is converted from Latin-1 and
// carries no message text, since the page translates it.
Refusal refused(int status, const char* key) {
    return Refusal{status, QString::fromLatin1(key)};
}

} // namespace

// The length limit is checked before trimming, so text over kMaxPhoneText characters is refused
// even if most of it is spaces. Trace "0712 345 678": the separators go, leaving "0712345678".
// That is ten digits starting with 0, so it becomes "255712345678" and matches. "+255 712 345 678"
// and "00255712345678" lose their prefix and reach the same digits.
std::optional<QString> normalisedPhone(const QString& text) {
    if (text.size() > kMaxPhoneText)
        return std::nullopt;
    QString digits = text.trimmed();
    static const QRegularExpression separators(QStringLiteral("[\\s.()-]"));
    digits.remove(separators);
    // The "00" test comes before the single-0 case, so an international prefix is never read as a
    // local one. The local form is rewritten only at exactly ten digits; a nine-digit "071234567"
    // stays as it is and fails the final match.
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    else if (digits.startsWith(QLatin1String("00")))
        digits.remove(0, 2);
    else if (digits.startsWith(u'0') && digits.size() == 10)
        digits = QStringLiteral("255") + digits.mid(1);
    // The final form requires exactly twelve digits: 255, a non-zero digit, then eight more.
    // Letters or other symbols left after the separators are removed also fail it.
    static const QRegularExpression form(QStringLiteral("^255[1-9][0-9]{8}$"));
    if (!form.match(digits).hasMatch())
        return std::nullopt;
    return digits;
}

// Runs in one read. An unknown id, an offline facility and an inactive one all get the same 404
// kNotOffered, so the page tells them apart for nobody.
Outcome<FacilityPage> OnlineDesk::page(qint64 facilityId) {
    return m_db.read([&]() -> Outcome<FacilityPage> {
        Sql f(m_db, QStringLiteral("SELECT name, type, location, default_checkout_time FROM "
                                   "facilities WHERE id = :f AND online_availability = 'online' "
                                   "AND status = 'active'"));
        f.bind(QStringLiteral(":f"), facilityId).exec();
        if (!f.next())
            return refused(404, refusal::kNotOffered);
        FacilityPage page;
        page.id = facilityId;
        page.name = f.value(0).toString();
        page.type = f.value(1).toString();
        page.location = f.value(2).toString();
        page.checkoutTime = stays::checkoutTime(f.value(3).toString()).toString(u"HH:mm");

        // Rates in service with a room in service: any other could never be booked.
        Sql rates(m_db, QStringLiteral("SELECT id, name, price_cents, description FROM rates r "
                                       "WHERE facility_id = :f AND status = 'active' AND EXISTS "
                                       "(SELECT 1 FROM rooms WHERE rate_id = r.id AND status = "
                                       "'active') ORDER BY price_cents, id"));
        rates.bind(QStringLiteral(":f"), facilityId).exec();
        // Rates come ordered by price, then id. Their free and totalCents stay at defaults here;
        // only offers fills them.
        while (rates.next())
            page.rates.append({.id = rates.value(0).toLongLong(),
                               .name = rates.value(1).toString(),
                               .description = rates.value(3).toString(),
                               .priceCents = rates.value(2).toLongLong()});
        // The facility's and the rates' pictures; a room's own pictures are the staff's.
        Sql pictures(m_db, QStringLiteral("SELECT rate_id, optimized_file_name FROM pictures "
                                          "WHERE facility_id = :f AND room_id IS NULL ORDER BY "
                                          "position, id"));
        pictures.bind(QStringLiteral(":f"), facilityId).exec();
        // A picture with no rate_id belongs to the facility. A rate picture is attached to its
        // offer, and a picture of a rate not listed (inactive, or without an active room) matches
        // no offer and is dropped.
        while (pictures.next()) {
            const QString file = pictures.value(1).toString();
            if (pictures.value(0).isNull()) {
                page.pictures << file;
                continue;
            }
            const qint64 rate = pictures.value(0).toLongLong();
            for (RateOffer& offer : page.rates) {
                if (offer.id == rate)
                    offer.pictures << file;
            }
        }
        return page;
    });
}

// The order of the tests decides which key the guest sees. Invalid dates, or departure on or
// before arrival, give kDates first, e.g. arrival and departure on the same day give 0 nights.
// Next come kPast, kTooLong and kTooFar. An arrival exactly daysAhead days away is still accepted.
std::optional<Refusal> OnlineDesk::stayRefused(const StayDays& days) const {
    if (!days.arrival.isValid() || !days.departure.isValid() || days.nights() < 1)
        return refused(400, refusal::kDates);
    const QDate today = m_clock.today();
    if (days.arrival < today)
        return refused(400, refusal::kPast);
    if (days.nights() > m_settings.maxNights)
        return refused(400, refusal::kTooLong);
    if (today.daysTo(days.arrival) > m_settings.daysAhead)
        return refused(400, refusal::kTooFar);
    return std::nullopt;
}

Outcome<FacilityPage> OnlineDesk::offers(qint64 facilityId, const StayDays& days) {
    // The facility is checked before the dates, so an unknown facility answers 404 even when the
    // dates are also bad.
    Outcome<FacilityPage> outcome = page(facilityId);
    if (isRefusal(outcome))
        return outcome;
    if (const auto refusal = stayRefused(days))
        return *refusal;
    FacilityPage& found = std::get<FacilityPage>(outcome);
    m_db.read([&] {
        // The stay starts at the start of the arrival day in facility time. availability::window
        // turns it into the span to test, and roomsTaken gives the rooms occupied in that span.
        const availability::Stay stay{{days.arrival, days.nights()},
                                      m_clock.startOfDayMs(days.arrival)};
        const auto [start, end] = availability::window(m_db, m_clock, facilityId, stay);
        const QSet<qint64> taken = availability::roomsTaken(m_db, facilityId, start, end);
        QSet<qint64> freeRates;
        Sql rooms(m_db, QStringLiteral("SELECT id, rate_id FROM rooms WHERE facility_id = :f AND "
                                       "status = 'active'"));
        rooms.bind(QStringLiteral(":f"), facilityId).exec();
        // A rate counts as free when at least one of its active rooms is not taken.
        while (rooms.next()) {
            if (!taken.contains(rooms.value(0).toLongLong()))
                freeRates.insert(rooms.value(1).toLongLong());
        }
        // The share is tested once for the whole stay. When the online share is used up, every
        // rate shows as not free.
        const bool share = withinShare(facilityId, days);
        for (RateOffer& offer : found.rates) {
            // When priceOf refuses, the rate is shown not free with a total of 0 rather than
            // refusing the whole page.
            const Outcome<qint64> total = selling::priceOf(offer.priceCents, days.nights());
            offer.free = share && freeRates.contains(offer.id) && !isRefusal(total);
            offer.totalCents = isRefusal(total) ? 0 : std::get<qint64>(total);
        }
    });
    // `found` refers into `outcome`, so the page returned carries the availability just filled in.
    return outcome;
}

std::optional<Answer> OnlineDesk::answer(qint64 facilityId, const QString& token) {
    // A token of any length other than 43 is turned away before the store is read. Only its hash
    // is compared, and it must belong to this facility, so another facility's token finds nothing.
    if (token.size() != 43)
        return std::nullopt;
    return m_db.read([&]() -> std::optional<Answer> {
        Sql q(m_db, QStringLiteral(
                        "SELECT f.name, f.owners_phone, f.location, b.identity, b.status, c.name, "
                        "r.name, b.stay_start, b.stay_duration, b.charge_cents, b.checkout_time "
                        "FROM online_bookings o JOIN bookings b ON b.id = o.booking_id JOIN "
                        "facilities f ON f.id = b.facility_id JOIN customers c ON c.id = "
                        "b.customer_id JOIN rates r ON r.id = b.rate_id WHERE "
                        "o.answer_token_hash = :h AND o.facility_id = :f"));
        q.bind(QStringLiteral(":h"), passwords::tokenHash(token))
            .bind(QStringLiteral(":f"), facilityId)
            .exec();
        if (!q.next())
            return std::nullopt;
        Answer a;
        a.facilityName = q.value(0).toString();
        a.facilityPhone = q.value(1).toString();
        a.location = q.value(2).toString();
        a.code = q.value(3).toString();
        a.status = q.value(4).toString();
        a.guestName = q.value(5).toString();
        a.rateName = q.value(6).toString();
        a.days.arrival = m_clock.toLocal(q.value(7).toLongLong()).date();
        // The arrival is stay_start's local date at the facility, and stay_duration is added to it
        // as days.
        a.days.departure = a.days.arrival.addDays(q.value(8).toInt());
        a.totalCents = q.value(9).toLongLong();
        a.checkoutTime = stays::checkoutTime(q.value(10).toString()).toString(u"HH:mm");
        return a;
    });
}

Outcome<QString> setOfferedOnline(Database& db, qint64 facilityId, bool offered) {
    // RETURNING name both proves the row existed and gives the name to answer with. This refusal
    // carries an English message rather than a key, and the facility's status is not checked.
    return db.write([&]() -> Outcome<QString> {
        Sql q(db, QStringLiteral("UPDATE facilities SET online_availability = :o WHERE id = :f "
                                 "RETURNING name"));
        q.bind(QStringLiteral(":o"), offered ? QStringLiteral("online") : QStringLiteral("offline"))
            .bind(QStringLiteral(":f"), facilityId)
            .exec();
        if (!q.next())
            return Refusal{404,
                           QStringLiteral("There is no facility with the id %1.").arg(facilityId)};
        return q.value(0).toString();
    });
}

qint64 soleFacility(Database& db) {
    Sql q(db, QStringLiteral("SELECT id FROM facilities ORDER BY id LIMIT 2"));
    q.exec();
    const qint64 first = q.next() ? q.value(0).toLongLong() : 0;
    // LIMIT 2 is enough to tell one facility from several. The first id is kept, a second row
    // turns the result into 0, and an empty table gives 0.
    return q.next() ? 0 : first;
}

} // namespace online
