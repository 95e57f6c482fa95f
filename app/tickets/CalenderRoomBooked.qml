import QtQuick
import QtQuick.Layouts
import Tesmor

// Not "pragma ComponentBehavior: Bound": with it, Qt 6.4 leaves a list's header, footer and
// entries unmade in this dialog ("Component is not ready"); the list is a ConflictList.
// The conflict report: the bookings that already hold the room on the chosen dates, copied
// when the dialog opens. Each is a ticket card in the "mobile" form (a tap opens its ticket
// view in the ticket's dialog above the host's sheet); the close button closes the report and
// leaves the host's sheet as it was.
AnimatedDialog {
    id: dialog

    /// The ticket records of the bookings in the way.
    property var bookings: []
    /// The bookings shown: the list as it was when the dialog opened.
    property var shownBookings: []

    objectName: "calenderRoomBooked"
    maximumWidth: parent ? parent.width / 1.2 : 0
    implicitWidth: maximumWidth
    implicitHeight: parent ? parent.height / 1.5 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: Theme.unit * 1.2

    onAboutToShow: dialog.shownBookings = dialog.bookings ? Array.from(dialog.bookings) : []

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 15
            color: Theme.background
        }
        Rectangle {
            anchors.fill: parent
            radius: 15
            color: Theme.alpha(Theme.red, 0x0D / 255)
            border.width: 2
            border.color: Theme.red
        }
    }

    // Made at once rather than deferred (it has ids): the dialog reads it from the start.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: Theme.unit * 0.6

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Room is booked")
                color: Theme.tertiary
                font.pixelSize: Theme.headingSize
                font.weight: Font.DemiBold
            }
            CloseButton {
                objectName: "conflictClose"
                iconSize: Theme.unit * 1.6
                onClicked: dialog.close()
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("The selected room is already booked on the dates specified.")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }

        ConflictList {
            id: list
            objectName: "conflictList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: dialog.shownBookings
            onTicketOpened: dialog.close()
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Change the room or select dates that works around the current bookings.")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }
    }
    // qmllint enable deferred-property-id
}
