import QtQuick
import QtQuick.Layouts
import Tesmor

// The ticket view's sections, in order: the code area with the action menu over its top right
// corner, booking info, stay, charges and payments, guest, activities.
ColumnLayout {
    id: root

    required property TicketState ticketState
    required property TicketTexts texts
    /// "desktop" or "mobile": handed to the room change.
    property string form: "desktop"

    spacing: Theme.unit

    Item {
        Layout.fillWidth: true
        implicitHeight: codeArea.implicitHeight

        QrCodeArea {
            id: codeArea
            anchors.left: parent.left
            anchors.right: parent.right
            texts: root.texts
        }
        TicketMenu {
            anchors.top: parent.top
            anchors.right: parent.right
            ticketState: root.ticketState
            form: root.form
        }
    }

    BookingInfoArea {
        Layout.fillWidth: true
        ticket: root.ticketState.ticket
        texts: root.texts
    }

    StayArea {
        Layout.fillWidth: true
        texts: root.texts
    }

    PaymentsArea {
        Layout.fillWidth: true
        texts: root.texts
    }

    GuestInfo {
        Layout.fillWidth: true
        texts: root.texts
    }

    ActivitiesArea {
        objectName: "activitiesArea"
        Layout.fillWidth: true
        bookingId: root.ticketState.bookingId
    }
}
