#pragma once
// What a stay is made of, worked out from what the desk sends: its nights (calendar days of the
// facility), the span it holds its room for, and the payment split of its charge.

#include "domain/result.h"

#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QTime>
#include <algorithm>
#include <optional>
#include <utility>

class FacilityClock;

namespace stays {

/// The nights of a stay: `count` nights from the night of `first` on.
struct Nights {
    QDate first;
    int count = 0;
};

/// A quick single night sold before this hour is the night that is ending (the guest leaves at
/// the check-out time of the same morning).
inline constexpr int kQuickNightHour = 10;
/// The longest stay sold at once; it bounds every search over stays (docs/performance.md).
inline constexpr int kMaxNights = 366;

/// The nights between a check-in and a check-out instant: from the check-in day up to, not
/// including, the check-out day. A check-in before 10:00 that is not midnight (a day picked from
/// a calendar) is an arrival in the early morning for the night before the check-in day: the
/// quick single night sold before 10:00 (its check-out on the check-in day itself), and such a
/// stay extended, so that a stay's stored span always gives back its own nights. No night (both
/// at the same midnight, a stay sold after 10:00 that ends the same day) is refused.
Outcome<Nights> nightsOf(const FacilityClock& clock, qint64 checkIn, qint64 checkOut);

/// The check-out time of a facility ("10:00"); 10:00 when the text is not a time.
QTime checkoutTime(const QString& text);

/// The instants [start, end) for which a stay of `nights` holds its room: it ends on the day
/// after its last night at the check-out time, and starts at the arrival, but never before the
/// check-out time of its first night's day nor after the next one. Two stays of one room meet
/// in these spans exactly when they share a night, so the database's rule on spans is the rule
/// on nights.
std::pair<qint64, qint64> span(const FacilityClock& clock, const Nights& nights,
                               const QTime& checkout, qint64 arrival);

/// `a` before `b` in natural order: digits compare as numbers ("Room 2" before "Room 10").
bool naturalLess(const QString& a, const QString& b);

/// Sorts rooms (anything with `name` and `id`) in natural name order, equal names by id: the
/// order every list of rooms is shown and chosen in.
template <typename Room>
void sortByNaturalName(QList<Room>& rooms) {
    std::sort(rooms.begin(), rooms.end(), [](const Room& a, const Room& b) {
        if (naturalLess(a.name, b.name))
            return true;
        if (naturalLess(b.name, a.name))
            return false;
        return a.id < b.id;
    });
}

/// An amount of money written as decimal text, in cents: digits, at most two decimals, no sign;
/// more decimals only when they are zeros or the binary rounding of a whole cent (a client's
/// shortest text of a double that lies within a few units in its last place of the cent:
/// "99999.98999999999", "0.30000000000000004"). Anything else: nothing. Not bounded here.
std::optional<qint64> centsOf(const QString& text);
/// A JSON value as the client sent it, for a refusal: a number in its shortest text ("45000.001").
QString sentText(const QJsonValue& value);
/// Refuses an amount above money::kMaxCents: "`what` TZS 1500000000.00 is more than ...".
std::optional<Refusal> aboveBound(const QString& what, qint64 cents);

/// One method of a payment split with an amount above zero.
struct Part {
    QString method;  ///< "cash", "mobile", "card", "debt"
    QString channel; ///< "Cash", "Mobile Money", "Card", "Debt"
    qint64 cents = 0;
    bool paid() const { return method != u"debt"; }
};

/// The chosen methods of a "paymentType" split (JSON text), refused unless their amounts add up
/// to `chargeCents` to the cent, none negative.
Outcome<QList<Part>> parseSplit(const QString& json, qint64 chargeCents);

/// "Mar 07": how the desk's labels write a day.
QString shortDay(const QDate& day);

} // namespace stays
