import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The header of the upcoming tickets: "Upcoming" and the "All Bookings" button.
RowLayout {
    id: root

    signal allBookingsClicked()

    Text {
        Layout.fillWidth: true
        text: qsTr("Upcoming")
        color: Theme.tertiary
        font.pixelSize: Theme.headingSize
        font.bold: true
    }
    AbstractButton {
        id: button
        objectName: "allBookingsButton"
        Accessible.name: qsTr("All Bookings")
        leftPadding: Theme.unit * 0.5
        rightPadding: Theme.unit * 0.5
        implicitHeight: Theme.unit * 2.2
        onClicked: root.allBookingsClicked()
        background: Rectangle {
            radius: Theme.unit * 0.5
            color: button.hovered ? Theme.alpha(Theme.primary, 0.12) : "transparent"
        }
        contentItem: RowLayout {
            spacing: Theme.unit * 0.4
            MaterialIcon {
                name: "grid_view"
                color: Theme.primaryText
                size: Theme.unit * 1.2
            }
            Text {
                text: qsTr("All Bookings")
                color: Theme.primaryText
                font.pixelSize: Theme.smallSize
                font.bold: true
            }
        }
    }
}
