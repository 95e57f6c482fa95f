// What the ticket view shows and offers, worked out from a ticket record: the action menu of a
// status, the confirmation texts, the stay's check-in and check-out texts, the charges, the
// payment lines and the activity lines. Plain functions, so every rule has a table test.
#pragma once

#include "tickets/ticketwords.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace ticketview {

/// What a menu entry does when chosen.
enum class Action {
    CheckIn,
    CheckOut,
    ChangeRoom,
    Reschedule,
    ExtendStay,
    CancelBooking,
    /// "Cancel Booking" of a checked-in ticket: only the error notice.
    CancelRefused,
    Receipt,
};

struct MenuEntry {
    Action action;
    QString label;
    /// Material icon ligature.
    QString icon;
};

/// The menu of a status: the four status actions (none for "checked-out" and "canceled"),
/// then "Receipt", which every status offers.
QList<MenuEntry> menuFor(const QString& status);
/// False for the statuses that end all actions: the menu button is drawn in the text colour.
bool statusActionsOpen(const QString& status);
/// Stable key of an action for the view ("checkIn", "receipt", ...).
QString actionKey(Action action);

QString checkOutConfirmation(const QJsonObject& ticket);
QString cancelConfirmation(const QJsonObject& ticket);

/// The stay's four texts.
struct StayTexts {
    QString checkInDate;
    QString checkInTime;
    QString checkOutDate;
    QString checkOutTime;
};
/// "waiting" reads "Waiting" with no time, "Active Stay" (check-out) reads "Active" with a
/// blank time, a date-time reads "MMM dd, yyyy" and "hh:mm:ss".
StayTexts datesModifiers(const QJsonObject& ticket);

/// The charges line.
struct Charges {
    /// "Tsh 90,000 - Deluxe Double", title-cased.
    QString rateText;
    /// "2 nights".
    QString durationText;
    /// "totalCost" is greater than "chargeAmount".
    bool discounted = false;
    /// "totalCost" formatted (shown struck through when discounted).
    QString totalCostText;
    QString chargeText;
    /// "Discounted Charge" or "Charge".
    QString label;
};
Charges charges(const QJsonObject& ticket);

/// One line pair of the payments list: "statusLine", "amountText", "channelText", "identity".
QVariantMap paymentTile(const QJsonObject& payment);
/// One activity line: "activity", "whenText" ("hh:mm:ss MMM dd, yyyy"), "employeeName"
/// ("Tesmor System" when the system recorded it).
QVariantMap activityTile(const QJsonObject& activity);

/// The nights in words, as on the ticket card: "Three nights", "One night".
QString nightsInWords(const QJsonObject& ticket);
using ticketwords::nightsInWords;
using ticketwords::nightsText;
using ticketwords::statusWord;

/// A value of the record as text, "" when absent or null.
QString text(const QJsonObject& record, const QString& key);

} // namespace ticketview
