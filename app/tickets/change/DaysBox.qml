import QtQuick
import QtQuick.Layouts
import Tesmor

// The extension's days and total in one bordered box: a calendar icon, minus, the days, plus,
// and the total of the days at the rate's price.
Rectangle {
    id: box

    required property ExtendStayState extendState

    implicitHeight: row.implicitHeight + 1.6 * Theme.unit
    radius: Theme.unit
    color: "transparent"
    border.width: 1
    border.color: Theme.tertiary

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
        IconButton {
            objectName: "daysMinus"
            iconName: "remove_circle_outline"
            iconColor: Theme.primaryText
            iconSize: Theme.unit * 1.6
            Accessible.name: qsTr("Fewer days")
            onClicked: box.extendState.minus()
        }
        ColumnLayout {
            spacing: 0
            Text {
                text: qsTr("Days")
                color: Theme.greyText
                font.pixelSize: Theme.smallSize
            }
            Text {
                objectName: "daysText"
                text: box.extendState.days
                color: Theme.tertiary
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
        }
        IconButton {
            objectName: "daysPlus"
            iconName: "add_circle_outline"
            iconColor: Theme.primaryText
            iconSize: Theme.unit * 1.6
            Accessible.name: qsTr("More days")
            onClicked: box.extendState.plus()
        }
        Item { Layout.fillWidth: true }
        ColumnLayout {
            spacing: 0
            Text {
                Layout.alignment: Qt.AlignRight
                text: qsTr("Total")
                color: Theme.greyText
                font.pixelSize: Theme.smallSize
            }
            Row {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.unit * 0.3
                Text {
                    anchors.baseline: totalText.baseline
                    text: "TZS"
                    color: Theme.tertiary
                    font.pixelSize: Theme.tinySize
                }
                Text {
                    id: totalText
                    objectName: "totalText"
                    text: box.extendState.totalText
                    color: Theme.tertiary
                    font.pixelSize: Theme.headingSize
                    font.bold: true
                }
            }
        }
    }
}
