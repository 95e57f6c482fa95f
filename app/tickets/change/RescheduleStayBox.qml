import QtQuick
import QtQuick.Layouts
import Tesmor

// The reschedule sheet's stay box: check-in and check-out with their notes, and the stay's price
// and nights at the right end. A tap opens the stay choice.
Rectangle {
    id: box

    required property RescheduleBookingState rescheduleState

    signal tapped()

    implicitHeight: row.implicitHeight + 1.6 * Theme.unit
    radius: Theme.unit
    color: mouse.containsMouse || box.activeFocus ? Theme.alpha(Theme.primary, 0.08) : "transparent"
    border.width: 1
    border.color: Theme.tertiary
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Choose the stay")
    Accessible.onPressAction: box.tapped()
    Keys.onReturnPressed: box.tapped()
    Keys.onEnterPressed: box.tapped()
    Keys.onSpacePressed: box.tapped()

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.8

        MaterialIcon {
            name: "calendar_month"
            color: Theme.primaryText
            size: Theme.unit * 1.6
        }
        StayEnd {
            objectName: "stayCheckIn"
            label: qsTr("Check-in")
            date: box.rescheduleState.checkInDateText
            note: box.rescheduleState.checkInNote
        }
        Rectangle {
            implicitWidth: Theme.unit * 0.4
            implicitHeight: implicitWidth
            radius: width / 2
            color: Theme.tertiary
        }
        StayEnd {
            objectName: "stayCheckOut"
            label: qsTr("Check-out")
            date: box.rescheduleState.checkOutDateText
            note: box.rescheduleState.checkOutTimeText
        }
        Item { Layout.fillWidth: true }
        ColumnLayout {
            spacing: 0
            Text {
                objectName: "stayPrice"
                Layout.alignment: Qt.AlignRight
                text: box.rescheduleState.priceText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            Text {
                objectName: "stayNights"
                Layout.alignment: Qt.AlignRight
                text: box.rescheduleState.nightsLabel
                color: Theme.greyText
                font.pixelSize: Theme.smallSize
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: box.tapped()
    }
}
