import QtQuick
import QtQuick.Layouts
import Tesmor

// One rate in the rates panel: name and price on the left, the value and number of its
// bookings on the right, a faint divider below. `card` holds the texts (see ReportState).
Item {
    id: root

    property var card: ({})

    implicitHeight: rows.implicitHeight + Theme.unit * 0.9

    RowLayout {
        id: rows
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Theme.unit * 0.4
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                text: root.card.name || ""
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                text: root.card.price || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
        ColumnLayout {
            spacing: 0
            Text {
                Layout.alignment: Qt.AlignRight
                text: root.card.value || ""
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            Text {
                objectName: "rateBookingCount"
                Layout.alignment: Qt.AlignRight
                text: root.card.count || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.alpha(Theme.tertiary, 0.15)
    }
}
