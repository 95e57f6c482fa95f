/*
 * Turns a ticket record into what the ticket view shows: the menu of its status, the confirmation
 * messages, the stay's dates, the charges and the payment and activity lines. Fields are read
 * through text(), so absent or null values become empty text rather than errors. Visible words are
 * translated in the "TicketView" context at call time, which lets a change of language rebuild
 * them. nightsInWords borrows the ticket card's state, so the view and the card word the nights
 * alike.
 */
#include "ticketview.h"

#include "format/format.h"
#include "tickets/bookingticketcardstate.h"

#include <QCoreApplication>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ticketview {

namespace {

// QT_TRANSLATE_NOOP below only marks strings for extraction; this call does the actual lookup in
// the current language.
QString translated(const char* text) {
    return QCoreApplication::translate("TicketView", text);
}

} // namespace

QString text(const QJsonObject& record, const QString& key) {
    return format::valueText(record.value(key));
}

bool statusActionsOpen(const QString& status) {
    // Any other status, unknown or empty ones included, keeps the status actions open.
    return status != "checked-out"_L1 && status != "canceled"_L1;
}

QList<MenuEntry> menuFor(const QString& status) {
    QList<MenuEntry> entries;
    // For "checked-in" the menu ends up as Check-Out, Change Room, Extend Stay, Cancel Booking and
    // Receipt, five entries in that order.
    if (status == "checked-in"_L1) {
        entries = {
            {Action::CheckOut, translated(QT_TRANSLATE_NOOP("TicketView", "Check-Out")),
             u"logout"_s},
            {Action::ChangeRoom, translated(QT_TRANSLATE_NOOP("TicketView", "Change Room")),
             u"door_sliding"_s},
            {Action::ExtendStay, translated(QT_TRANSLATE_NOOP("TicketView", "Extend Stay")),
             u"hotel"_s},
            {Action::CancelRefused, translated(QT_TRANSLATE_NOOP("TicketView", "Cancel Booking")),
             u"cancel"_s},
        };
    } else if (statusActionsOpen(status)) {
        // "pending", "held" and any status the app does not know.
        entries = {
            {Action::CheckIn, translated(QT_TRANSLATE_NOOP("TicketView", "Check-In")), u"hotel"_s},
            {Action::ChangeRoom, translated(QT_TRANSLATE_NOOP("TicketView", "Change Room")),
             u"door_sliding"_s},
            {Action::Reschedule, translated(QT_TRANSLATE_NOOP("TicketView", "Reschedule Booking")),
             u"calendar_month"_s},
            {Action::CancelBooking, translated(QT_TRANSLATE_NOOP("TicketView", "Cancel Booking")),
             u"cancel"_s},
        };
    }
    // Appended after both branches, so Receipt comes last for every status and is the only entry
    // for "checked-out" and "canceled".
    entries.append({Action::Receipt, translated(QT_TRANSLATE_NOOP("TicketView", "Receipt")),
                    u"receipt_long"_s});
    return entries;
}

QString actionKey(Action action) {
    switch (action) {
    case Action::CheckIn:
        return u"checkIn"_s;
    case Action::CheckOut:
        return u"checkOut"_s;
    case Action::ChangeRoom:
        return u"changeRoom"_s;
    case Action::Reschedule:
        return u"reschedule"_s;
    case Action::ExtendStay:
        return u"extendStay"_s;
    case Action::CancelBooking:
        return u"cancelBooking"_s;
    case Action::CancelRefused:
        // The same entry as for any other status; only what it does differs.
        return u"cancelBooking"_s;
    case Action::Receipt:
        return u"receipt"_s;
    }
    // Reached only for a value outside the enum, which yields an empty key.
    return {};
}

QString checkOutConfirmation(const QJsonObject& ticket) {
    // The English sentence is the translation key, so changing its wording leaves existing
    // translations unmatched.
    return QCoreApplication::translate(
               "TicketView",
               "Your about to complete booking %1 this action will clear the room for the next "
               "guest. Please confirm this customer's payment and all other affairs are in order "
               "then confirm checking out")
        .arg(text(ticket, u"identity"_s).toUpper());
}

QString cancelConfirmation(const QJsonObject& ticket) {
    return QCoreApplication::translate("TicketView",
                                       "Your about to cancel booking %1 this action will clear "
                                       "the room for the next guest. Are you sure of this action?")
        .arg(text(ticket, u"identity"_s).toUpper());
}

StayTexts datesModifiers(const QJsonObject& ticket) {
    StayTexts texts;
    const QString checkIn = text(ticket, u"checkinTime"_s);
    // A "waiting" check-in leaves checkInTime empty, so no time is shown.
    if (checkIn == "waiting"_L1) {
        texts.checkInDate = QCoreApplication::translate("TicketView", "Waiting");
    } else {
        texts.checkInDate = format::md(checkIn);
        texts.checkInTime = format::mdTime(checkIn);
    }
    const QString checkOut = text(ticket, u"checkedOutTime"_s);
    if (checkOut == "waiting"_L1) {
        texts.checkOutDate = QCoreApplication::translate("TicketView", "Waiting");
    } else if (checkOut == "Active Stay"_L1) {
        texts.checkOutDate = QCoreApplication::translate("TicketView", "Active");
        // A single space rather than an empty string for the active stay's time.
        texts.checkOutTime = u" "_s;
    } else {
        texts.checkOutDate = format::md(checkOut);
        texts.checkOutTime = format::mdTime(checkOut);
    }
    return texts;
}

Charges charges(const QJsonObject& ticket) {
    Charges result;
    const QJsonValue charge = ticket.value("chargeAmount"_L1);
    const QJsonValue total = ticket.value("totalCost"_L1);
    const QString rateName = text(ticket.value("rate"_L1).toObject(), u"name"_s);
    result.chargeText = format::fc(charge.toVariant());
    result.totalCostText = format::fc(total.toVariant());
    result.rateText =
        format::toTitleCaseExtension("Tsh "_L1 + result.chargeText + " - "_L1 + rateName);
    const QString duration = text(ticket, u"stayDuration"_s);
    result.durationText = nightsText(duration);
    const std::optional<double> chargeValue = format::toNumber(charge.toVariant());
    const std::optional<double> totalValue = format::toNumber(total.toVariant());
    // Both values must read as numbers; with totalCost 120000 and chargeAmount 90000 the ticket is
    // discounted and labelled "Discounted Charge", while equal values or an unreadable one give
    // "Charge".
    result.discounted = chargeValue && totalValue && *totalValue > *chargeValue;
    result.label = result.discounted
                       ? QCoreApplication::translate("TicketView", "Discounted Charge")
                       : QCoreApplication::translate("TicketView", "Charge");
    return result;
}

QVariantMap paymentTile(const QJsonObject& payment) {
    return {
        {u"statusLine"_s,
         statusWord(format::toTitleCaseExtension(text(payment, u"status"_s))) + " - "_L1 +
             format::toTitleCaseExtension(format::md(text(payment, u"created_at"_s)))},
        {u"amountText"_s, "Tsh "_L1 + format::fc(payment.value("charge"_L1).toVariant())},
        {u"channelText"_s, text(payment, u"channel"_s) + u' '},
        {u"identity"_s, text(payment, u"identity"_s)},
    };
}

QVariantMap activityTile(const QJsonObject& activity) {
    const QString when = text(activity, u"created_at"_s);
    const QJsonValue employee = activity.value("employee"_L1);
    // An activity with no employee object is credited to the system's name.
    const QString name = employee.isObject()
                             ? text(employee.toObject(), u"name"_s)
                             : QCoreApplication::translate("TicketView", "Tesmor System");
    return {
        {u"activity"_s, text(activity, u"activity"_s)},
        {u"whenText"_s, format::mdTime(when) + u' ' + format::md(when)},
        {u"employeeName"_s, name},
    };
}

QString nightsInWords(const QJsonObject& ticket) {
    // A fresh card is made on each call, so the wording follows whatever rules the card applies to
    // the same record.
    BookingTicketCardState card;
    card.setTicket(ticket);
    return card.nightsText();
}

} // namespace ticketview
