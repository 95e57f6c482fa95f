import QtQuick
import QtQuick.Layouts
import Tesmor

// The reschedule sheet's room box: the spinner while the rooms come, a red banner when none is
// free, otherwise the selected room, the rate's price, the assignment, the cost, the nights and
// the rate, with "Change Room".
Item {
    id: box

    required property RescheduleBookingState rescheduleState

    signal changeRoomRequested()

    implicitHeight: rescheduleState.roomsLoading ? spinner.implicitHeight + Theme.unit
                  : rescheduleState.rooms.length === 0 ? banner.implicitHeight
                  : card.implicitHeight

    FadingLoader {
        id: spinner
        objectName: "roomsLoader"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: box.rescheduleState.roomsLoading
    }

    Rectangle {
        id: banner
        objectName: "noRoomsBanner"
        width: parent.width
        visible: !box.rescheduleState.roomsLoading && box.rescheduleState.rooms.length === 0
        implicitHeight: bannerText.implicitHeight + 1.6 * Theme.unit
        radius: Theme.unit * 0.6
        color: Theme.dangerFill
        Text {
            id: bannerText
            anchors.fill: parent
            anchors.margins: Theme.unit * 0.8
            text: qsTr("There are no more available rooms for this rate!")
            color: Theme.dangerContent
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        id: card
        objectName: "roomCard"
        width: parent.width
        visible: !box.rescheduleState.roomsLoading && box.rescheduleState.rooms.length > 0
        implicitHeight: grid.implicitHeight + 1.6 * Theme.unit
        radius: Theme.unit
        color: "transparent"
        border.width: 1
        border.color: Theme.tertiary

        GridLayout {
            id: grid
            anchors.fill: parent
            anchors.margins: Theme.unit * 0.8
            columns: 2
            columnSpacing: Theme.unit
            rowSpacing: Theme.unit * 0.4

            Text {
                objectName: "roomName"
                Layout.fillWidth: true
                text: box.rescheduleState.selectedRoomName
                color: Theme.tertiary
                font.pixelSize: Theme.headingSize * 1.3
                font.bold: true
                elide: Text.ElideRight
            }
            LabelOver {
                Layout.alignment: Qt.AlignRight
                label: qsTr("Rate")
                value: box.rescheduleState.rateText
                objectName: "roomRate"
            }
            Text {
                objectName: "roomAssignment"
                Layout.fillWidth: true
                text: box.rescheduleState.assignment
                color: Theme.greyText
                font.pixelSize: Theme.smallSize
            }
            LabelOver {
                Layout.alignment: Qt.AlignRight
                label: qsTr("Cost")
                value: box.rescheduleState.costText
                objectName: "roomCost"
            }
            Text {
                objectName: "roomNights"
                Layout.fillWidth: true
                text: box.rescheduleState.nightsLabel + "  •  " + box.rescheduleState.rateName
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
            Text {
                objectName: "changeRoomButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Change Room")
                color: Theme.primaryText
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: box.changeRoomRequested()
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -Theme.unit * 0.4
                    cursorShape: Qt.PointingHandCursor
                    onClicked: box.changeRoomRequested()
                }
            }
        }
    }
}
