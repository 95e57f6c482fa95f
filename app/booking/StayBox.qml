import QtQuick
import QtQuick.Layouts
import Tesmor

// The stay box of the booking form: check-in and check-out with their dates and times, the
// stay's price and its nights. A tap asks for the stay choice.
Rectangle {
    id: box

    required property CreateBookingState booking

    signal clicked()

    objectName: "stayBox"
    implicitHeight: row.implicitHeight + Theme.unit * 1.4
    radius: Theme.unit * 0.6
    color: mouse.containsMouse ? Theme.alpha(Theme.primary, 0.06) : "transparent"
    border.width: 1
    border.color: Theme.alpha(Theme.tertiary, 0.45)
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Choose the stay")

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 0.8
        anchors.rightMargin: Theme.unit * 0.8
        spacing: Theme.unit * 0.6

        MaterialIcon {
            name: "calendar_month"
            color: Theme.primaryText
            size: Theme.unit * 1.6
        }
        ColumnLayout {
            spacing: 0
            Text { text: qsTr("Check-in"); color: Theme.greyText; font.pixelSize: Theme.tinySize }
            Text {
                objectName: "checkInDate"
                text: box.booking.checkInDateText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
            }
            Text { text: box.booking.checkInTimeText; color: Theme.tertiary; font.pixelSize: Theme.smallSize }
        }
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            width: Theme.unit * 0.4
            height: width
            radius: width / 2
            color: Theme.tertiary
        }
        ColumnLayout {
            spacing: 0
            Text { text: qsTr("Check-out"); color: Theme.greyText; font.pixelSize: Theme.tinySize }
            Text {
                objectName: "checkOutDate"
                text: box.booking.checkOutDateText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "checkOutTime"
                text: box.booking.checkOutTimeText
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
        Item { Layout.fillWidth: true }
        ColumnLayout {
            spacing: 0
            Row {
                Layout.alignment: Qt.AlignRight
                Text {
                    anchors.baseline: price.baseline
                    text: "TZS"
                    color: Theme.tertiary
                    font.pixelSize: Theme.tinySize
                }
                Text {
                    id: price
                    objectName: "stayPrice"
                    text: box.booking.priceAmountText
                    color: Theme.tertiary
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
            }
            Text {
                objectName: "stayNights"
                Layout.alignment: Qt.AlignRight
                text: box.booking.stayNightsLabel
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: box.clicked()
    }
}
