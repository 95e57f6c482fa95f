#pragma once
// Guests booking a stay on the facility's own booking page. A booking made there goes through
// the rules of a sale at the desk (the same availability, the same rows, one write in the
// facility's turn) and is "held": made by no employee, its room chosen by the server, its whole
// charge a debt to pay at arrival. A held booking whose guest has not checked in by the end of
// its first day lapses. Nothing here tells a guest anything about staff or other guests.
//
// The refusals of this module carry a key in place of a message ("limit-phone"): the page says
// them in the guest's language.

#include "config/serverconfig.h"
#include "domain/result.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;
class FacilityClock;
class SmsGateway;

namespace online {

/// "0712 345 678", "+255 712 345 678", "255-712-345-678" → "255712345678": the guest's phone as
/// the server keeps phones; nothing when it is not a Tanzanian mobile or landline number.
std::optional<QString> normalisedPhone(const QString& text);

/// Texts a guest types: at most this many characters each.
inline constexpr int kMaxName = 80;
inline constexpr int kMaxPlace = 80;
inline constexpr int kMaxPhoneText = 24;

/// The keys of the refusals.
namespace refusal {
inline constexpr char kNotOffered[] = "not-offered"; ///< 404: no such facility online
inline constexpr char kDates[] = "dates";            ///< 400: dates missing or not in order
inline constexpr char kPast[] = "past";              ///< 400: arrival before today
inline constexpr char kTooLong[] = "too-long";       ///< 400: more nights than allowed
inline constexpr char kTooFar[] = "too-far";         ///< 400: arrival too far ahead
inline constexpr char kName[] = "name";              ///< 400: no name, or too long
inline constexpr char kPhone[] = "phone";            ///< 400: not a phone number
inline constexpr char kPlace[] = "place";            ///< 400: from or to too long
inline constexpr char kRate[] = "rate";              ///< 400: no such rate here
inline constexpr char kFull[] = "full";              ///< 409: no room of the rate is free
inline constexpr char kShare[] = "share";            ///< 409: online share of a night used
inline constexpr char kAgain[] = "again"; ///< 409: the same stay just booked for this phone
inline constexpr char kLimitPhone[] = "limit-phone";     ///< 429
inline constexpr char kLimitAddress[] = "limit-address"; ///< 429
} // namespace refusal

/// A rate as the page shows it; with a stay, whether a room is free for all of it and its total.
struct RateOffer {
    qint64 id = 0;
    QString name{};
    QString description{};
    qint64 priceCents = 0;
    QStringList pictures{}; ///< "optimizedImage" file names
    bool free = false;
    qint64 totalCents = 0;
};

/// The facility as its page shows it.
struct FacilityPage {
    qint64 id = 0;
    QString name;
    QString type;
    QString location;
    QString checkoutTime;
    QStringList pictures;
    QList<RateOffer> rates;
};

/// The arrival and departure days a guest picked.
struct StayDays {
    QDate arrival;
    QDate departure;
    int nights() const { return int(arrival.daysTo(departure)); }
};

/// What a guest sends to book.
struct GuestBooking {
    qint64 facilityId = 0;
    StayDays days;
    qint64 rateId = 0;
    QString name;
    QString phone; ///< as typed
    QString from;
    QString to;
    QString clientAddress;
};

/// A booking made: its code and the token of its answer page (kept only hashed).
struct Booked {
    qint64 bookingId = 0;
    QString code;
    QString token;
    QString phone; ///< normalised
};

/// The guest's answer page.
struct Answer {
    QString facilityName;
    QString facilityPhone;
    QString location;
    QString code;
    QString status;
    QString guestName;
    QString rateName;
    StayDays days;
    qint64 totalCents = 0;
    QString checkoutTime;
};

class OnlineDesk {
public:
    OnlineDesk(Database& db, const FacilityClock& clock, const OnlineBookingSettings& settings);

    /// The facility's page, or kNotOffered.
    Outcome<FacilityPage> page(qint64 facilityId);
    /// The page with each rate's availability and total for the stay, or the stay's refusal.
    Outcome<FacilityPage> offers(qint64 facilityId, const StayDays& days);
    /// Books a held stay in a room of the rate chosen by the server.
    Outcome<Booked> book(const GuestBooking& booking);
    /// The answer page of the booking whose token this is, at this facility.
    std::optional<Answer> answer(qint64 facilityId, const QString& token);

    /// Hands `text` to the gateway for the guest and records the message (kind
    /// "online-booking"); a message that could not be handed over is noted on the booking.
    void sendConfirmation(SmsGateway& sms, const Booked& booked, qint64 facilityId,
                          const QString& text);

    /// The key of the page's form tokens: the configured one, else the server's own (made once,
    /// kept in the store, the same for every process).
    QByteArray formKey();

    /// Cancels each held booking whose first day ended before `nowMs` ("Held booking lapsed:
    /// the guest did not arrive."), freeing its room and ending its debts. How many lapsed.
    int lapseHeldBookings(qint64 nowMs);

private:
    std::optional<Refusal> stayRefused(const StayDays& days) const;
    /// Whether online bookings may hold one more room on each night of the stay.
    bool withinShare(qint64 facilityId, const StayDays& days);
    std::optional<Refusal> limitReached(const QString& phone, const QString& address, qint64 now);

    Database& m_db;
    const FacilityClock& m_clock;
    OnlineBookingSettings m_settings;
    QByteArray m_formKey;
};

/// Turns the facility's booking page on or off; its name, or the refusal of an unknown id.
Outcome<QString> setOfferedOnline(Database& db, qint64 facilityId, bool offered);
/// The id of the server's one facility; 0 when it has none or several.
qint64 soleFacility(Database& db);

} // namespace online
