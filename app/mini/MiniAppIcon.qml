import QtQuick
import QtQuick.Layouts
import Tesmor

// One launcher tile: the mini-app's picture, its name and an arrow pointing up and right.
Rectangle {
    id: root

    property var record: ({})
    property int position: 0
    signal tapped(var record)

    objectName: "tile_" + (record.appName || "")
    implicitHeight: column.implicitHeight + Theme.unit * 1.6
    radius: Theme.unit * 1.5
    color: mouse.pressed ? Theme.alpha(Theme.primary, 0.25) : Theme.alpha(Theme.secondary, 0.5)
    Accessible.role: Accessible.Button
    Accessible.name: record.label || ""

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.unit * 0.8 }
        spacing: Theme.unit * 0.5

        Image {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 0.6
            fillMode: Image.PreserveAspectFit
            source: root.record.picture || ""
        }

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: root.record.label || ""
                font.weight: Font.DemiBold
                font.pixelSize: Theme.bodySize
                color: Theme.tertiary
                // A longer name (as in Swahili) takes a second line rather than being cut.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Rectangle {
                Layout.preferredWidth: Theme.unit * 1.4
                Layout.preferredHeight: Theme.unit * 1.4
                radius: width / 2
                color: Theme.primary
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "north_east"
                    size: Theme.unit * 0.9
                    color: Theme.primaryContent
                }
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped(root.record)
    }
}
