// The ticket view's state: it always shows the ticket in focus (TicketData), offers the action
// menu of its status and drives the status actions. An action's answer becomes the ticket in
// focus and replaces the ticket in the shared list, so the view and every list redraw with it.
// There is no busy flag: while a request is out the menu stays usable and the last answer wins.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QUrl>
#include <QVariantList>

class TicketState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The ticket in focus, as TicketData holds it.
    Q_PROPERTY(QVariantMap ticket READ ticketMap NOTIFY ticketChanged)
    /// The ticket's "id" (its activities are fetched with it).
    Q_PROPERTY(QVariant bookingId READ bookingId NOTIFY ticketChanged)
    /// The entries of the action menu for the status shown: maps of "key", "label", "icon".
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY ticketChanged)
    /// False for "checked-out" and "canceled": no status action is left.
    Q_PROPERTY(bool statusActionsOpen READ statusActionsOpen NOTIFY ticketChanged)
    /// The receipt's default file name: the booking code followed by ".pdf".
    Q_PROPERTY(QString receiptFileName READ receiptFileName NOTIFY ticketChanged)
    /// Where the save dialog proposes the receipt: the user's documents folder and that name.
    Q_PROPERTY(QUrl receiptProposal READ receiptProposal NOTIFY ticketChanged)

public:
    explicit TicketState(QObject* parent = nullptr);

    QJsonObject ticket() const;
    QVariantMap ticketMap() const { return ticket().toVariantMap(); }
    QVariant bookingId() const { return ticket().value(QStringLiteral("id")).toVariant(); }
    QVariantList menuEntries() const;
    bool statusActionsOpen() const;
    QString receiptFileName() const;
    QUrl receiptProposal() const;

    /// Runs the menu entry `key` (from menuEntries); `form` is the view's form ("desktop" or
    /// "mobile"), handed to the room change.
    Q_INVOKABLE void runMenuEntry(const QString& key, const QString& form);

    /// Sends "booking/checked" at once, without asking.
    Q_INVOKABLE void checkIn();
    /// Asks before the check-out: emits checkOutConfirmationRequested.
    Q_INVOKABLE void confirmCheckOut();
    Q_INVOKABLE void checkOut();
    /// Asks before the cancellation; a checked-in ticket only gets the error notice.
    Q_INVOKABLE void confirmCancellation();
    Q_INVOKABLE void cancelBooking();
    /// The sheets of the room change, the reschedule and the extension: requested through
    /// signals that the view (Ticket.qml) turns into its dialog and sheets.
    Q_INVOKABLE void reassignRoomPanel(const QString& form);
    Q_INVOKABLE void startReschedule();
    Q_INVOKABLE void extendStayLauncher();

    /// Writes the receipt of the ticket in focus to `file` (a local file address); announces
    /// the outcome with a notice and returns whether it was written.
    Q_INVOKABLE bool saveReceipt(const QUrl& file);

Q_SIGNALS:
    void ticketChanged();
    void checkOutConfirmationRequested(const QString& message);
    void cancelConfirmationRequested(const QString& message);
    void receiptRequested(const QString& fileName);
    void reassignRoomRequested(const QString& form);
    void rescheduleRequested();
    void extendStayRequested();

protected:
    /// After a change of language: the texts made here are read again.
    void retranslate() override { Q_EMIT ticketChanged(); }

private:
    void connectHolder();
    /// The order of the two ids in the body, as each action has always sent them.
    enum class FieldOrder { EmployeeFirst, BookingFirst };
    /// Posts a status action and, on a ticket record, applies it and shows the notice.
    void sendAction(const QString& path, FieldOrder order, const QString& notice,
                    const QString& noticeKind);

    QMetaObject::Connection m_holderConnection;
};
