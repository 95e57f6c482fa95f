import QtQuick
import QtQuick.Layouts
import Tesmor

// The room box of the booking form: a spinner while the free rooms are fetched, a red box when
// there is none, else the selected room with the rate's price, the discount button, how the
// room was chosen, the cost, the nights and "Change Room".
Item {
    id: box

    required property CreateBookingState booking

    signal changeRoomRequested()
    signal discountRequested()

    objectName: "roomBox"
    implicitHeight: booking.roomsLoading ? spinner.height + Theme.unit
                                         : booking.rooms.length === 0 ? noRoom.implicitHeight : room.implicitHeight

    FadingLoader {
        id: spinner
        anchors.horizontalCenter: parent.horizontalCenter
        visible: box.booking.roomsLoading
    }

    Rectangle {
        id: noRoom
        objectName: "noRoomBox"
        width: parent.width
        visible: !box.booking.roomsLoading && box.booking.rooms.length === 0
        implicitHeight: noRoomText.implicitHeight + Theme.unit * 1.6
        radius: Theme.unit * 0.6
        color: Theme.dangerFill
        Text {
            id: noRoomText
            anchors.centerIn: parent
            width: parent.width - Theme.unit * 1.6
            text: qsTr("There are no more available rooms for this rate!")
            color: Theme.dangerContent
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Rectangle {
        id: room
        objectName: "roomDetails"
        width: parent.width
        visible: !box.booking.roomsLoading && box.booking.rooms.length > 0
        implicitHeight: column.implicitHeight + Theme.unit * 1.2
        radius: Theme.unit * 0.6
        color: "transparent"
        border.width: 1
        border.color: Theme.alpha(Theme.tertiary, 0.45)

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.unit * 0.6
            anchors.leftMargin: Theme.unit * 0.8
            spacing: Theme.unit * 0.3

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.8
                Text {
                    objectName: "roomName"
                    text: box.booking.roomName
                    color: Theme.tertiary
                    font.pixelSize: Theme.unit * 2
                    font.bold: true
                }
                AmountLabel {
                    label: qsTr("Rate")
                    amount: box.booking.ratePriceText
                }
                Item { Layout.fillWidth: true }
                TextAction {
                    objectName: "discountButton"
                    text: box.booking.discount ? qsTr("Remove Discount") : qsTr("Apply Discount")
                    onClicked: box.booking.discount ? box.booking.removeDiscount() : box.discountRequested()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "assignment"
                    Layout.fillWidth: true
                    text: box.booking.assignment
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
                AmountLabel {
                    objectName: "cost"
                    label: qsTr("Cost")
                    amount: box.booking.costText
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.5
                Text {
                    objectName: "roomNights"
                    text: box.booking.roomNightsLabel
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
                Rectangle {
                    width: Theme.unit * 0.3
                    height: width
                    radius: width / 2
                    color: Theme.tertiary
                }
                Text {
                    Layout.fillWidth: true
                    text: box.booking.rateName
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                    elide: Text.ElideRight
                }
                Row {
                    objectName: "changeRoomButton"
                    spacing: Theme.unit * 0.3
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Change Room")
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Change Room")
                        color: Theme.primaryText
                        font.pixelSize: Theme.smallSize
                        font.weight: Font.DemiBold
                    }
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sync_alt"
                        color: Theme.primaryText
                        size: Theme.unit * 1.2
                    }
                    TapHandler {
                        onTapped: box.changeRoomRequested()
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
