/*
 * Backs the single-ticket view. It reads the ticket from the app's TicketData holder and builds
 * the action menu for the ticket's current status. It dispatches menu keys to actions, posts
 * status changes to the server and writes receipts. Confirmations, panels and the receipt target
 * are raised as signals rather than handled here. checkOut and cancelBooking post without asking.
 * A server answer updates the holder, the ticket lists and a notice through the app context.
 */
#include "ticketstate.h"

#include "format/format.h"
#include "logging/logging.h"
#include "partials/filedialogs.h"
#include "providers/employeedata.h"
#include "receipt.h"
#include "ticketview.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TicketState::TicketState(QObject* parent)
    : ScreenState(parent) {
    connect(this, &ScreenState::appChanged, this, &TicketState::connectHolder);
}

void TicketState::connectHolder() {
    // The old holder is unlinked first so a previous app's ticket can no longer trigger updates.
    // ticketChanged fires even with no app, so bindings reread the now empty ticket.
    disconnect(m_holderConnection);
    if (app())
        m_holderConnection = connect(app()->ticketData(), &TicketData::ticketChanged, this,
                                     &TicketState::ticketChanged);
    Q_EMIT ticketChanged();
}

QJsonObject TicketState::ticket() const {
    // With no app the ticket is an empty object: the status reads as empty text, and the receipt
    // name falls back to "booking.pdf".
    return app() ? app()->ticketData()->ticket() : QJsonObject();
}

QVariantList TicketState::menuEntries() const {
    QVariantList entries;
    for (const ticketview::MenuEntry& entry :
         ticketview::menuFor(ticketview::text(ticket(), u"status"_s))) {
        // Each entry becomes a map of key, label and icon for the view's menu; the key is what
        // runMenuEntry later receives.
        entries.append(QVariantMap{{u"key"_s, ticketview::actionKey(entry.action)},
                                   {u"label"_s, entry.label},
                                   {u"icon"_s, entry.icon}});
    }
    return entries;
}

bool TicketState::statusActionsOpen() const {
    return ticketview::statusActionsOpen(ticketview::text(ticket(), u"status"_s));
}

QString TicketState::receiptFileName() const {
    return receipt::fileName(ticket());
}

QUrl TicketState::receiptProposal() const {
    return filedialogs::saveProposal(receiptFileName());
}

void TicketState::runMenuEntry(const QString& key, const QString& form) {
    // Decided from the status shown now, so an entry of a menu drawn before the last answer
    // does what the current menu would do.
    const QList<ticketview::MenuEntry> entries =
        ticketview::menuFor(ticketview::text(ticket(), u"status"_s));
    for (const ticketview::MenuEntry& entry : entries) {
        // A key that is not in the current status's menu matches nothing, so the call does
        // nothing.
        if (ticketview::actionKey(entry.action) != key)
            continue;
        switch (entry.action) {
        case ticketview::Action::CheckIn:
            return checkIn();
        case ticketview::Action::CheckOut:
            return confirmCheckOut();
        case ticketview::Action::ChangeRoom:
            return reassignRoomPanel(form);
        case ticketview::Action::Reschedule:
            return startReschedule();
        case ticketview::Action::ExtendStay:
            return extendStayLauncher();
        // Both cancel entries go through the same confirmation, which itself refuses a checked-in
        // booking.
        case ticketview::Action::CancelBooking:
        case ticketview::Action::CancelRefused:
            return confirmCancellation();
        case ticketview::Action::Receipt:
            // Only a signal carrying the proposed file name is raised here; the PDF is written in
            // saveReceipt.
            Q_EMIT receiptRequested(receiptFileName());
            return;
        }
    }
}

void TicketState::checkIn() {
    sendAction(u"booking/checked"_s, FieldOrder::EmployeeFirst,
               tr("The guest was successfully checked in"), u"success"_s);
}

void TicketState::confirmCheckOut() {
    Q_EMIT checkOutConfirmationRequested(ticketview::checkOutConfirmation(ticket()));
}

void TicketState::checkOut() {
    sendAction(u"booking/checkout"_s, FieldOrder::BookingFirst,
               tr("Guest was successfully checked out. Make sure everything is in order for this "
                  "guest"),
               u"success"_s);
}

void TicketState::confirmCancellation() {
    // The check uses the raw lower-case server status and stops before any confirmation is
    // requested.
    if (ticketview::text(ticket(), u"status"_s) == "checked-in"_L1) {
        if (ready())
            app()->notices()->error(tr("Can not cancel booking if the guest is check in"));
        return;
    }
    Q_EMIT cancelConfirmationRequested(ticketview::cancelConfirmation(ticket()));
}

void TicketState::cancelBooking() {
    sendAction(u"booking/cancel"_s, FieldOrder::BookingFirst, tr("Booking was canceled"),
               u"warning"_s);
}

void TicketState::reassignRoomPanel(const QString& form) {
    Q_EMIT reassignRoomRequested(form);
}

void TicketState::startReschedule() {
    Q_EMIT rescheduleRequested();
}

void TicketState::extendStayLauncher() {
    Q_EMIT extendStayRequested();
}

void TicketState::sendAction(const QString& path, FieldOrder order, const QString& notice,
                             const QString& noticeKind) {
    if (!ready())
        return;
    AppContext* services = app();
    // The employee id comes from the stored employee record; the booking id is the current
    // ticket's "id" formatted as text.
    const QJsonObject employee = services->store()->getLocalData(u"employee"_s);
    const QString employeeId = EmployeeData::idText(employee);
    const QString bookingId = format::valueText(ticket().value("id"_L1));
    FormBody body;
    // Both orders carry the same two fields; FieldOrder only decides which one comes first in the
    // form body.
    if (order == FieldOrder::EmployeeFirst)
        body = {{u"employee_id"_s, employeeId}, {u"booking_id"_s, bookingId}};
    else
        body = {{u"booking_id"_s, bookingId}, {u"employee_id"_s, employeeId}};
    // The answer is applied even when the view was closed meanwhile: the guest's new state must
    // reach the lists and the notice must tell the desk the action went through.
    QPointer<AppContext> context(services);
    services->network()->postNetworkData(
        path, body, services, [] {},
        [context, notice, noticeKind](const NetworkResult& result) {
            // The QPointer turns a destroyed app into a no-op; an answer without a record changes
            // nothing and shows no notice.
            if (!context || !result.hasRecord())
                return;
            // The returned booking replaces the open ticket first, then reaches the lists through
            // updateTickets, and only then is the notice shown.
            const QJsonObject changed = result.object();
            context->ticketData()->updateTicketData(changed);
            context->updateTickets(changed);
            context->notices()->show(notice, noticeKind);
        });
}

bool TicketState::saveReceipt(const QUrl& file) {
    if (!ready())
        return false;
    // A local file URL becomes a file path; any other URL is passed on in its string form.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QJsonObject employee = app()->store()->getLocalData(u"employee"_s);
    QString error;
    // A failure sends the error text both to the log and to a notice; success shows a notice and
    // returns true.
    if (!receipt::write(path, ticket(), employee, &error)) {
        qCWarning(lcApp).noquote() << "The receipt was not written:" << error;
        app()->notices()->error(tr("The receipt could not be saved: %1").arg(error));
        return false;
    }
    app()->notices()->success(tr("The receipt was saved"));
    return true;
}
