import QtQuick
import QtQuick.Layouts
import Tesmor

// A mini-app that is not built yet: an empty panel with its name. Pushed as a screen of its own
// (on a phone) it has a back button.
Rectangle {
    id: root

    property string title
    property bool pushed: false

    objectName: "miniApp_" + title
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit
        RowLayout {
            IconButton {
                visible: root.pushed
                objectName: "backButton"
                iconName: "arrow_back"
                onClicked: Navigator.pop()
            }
            Text {
                text: root.title
                font.bold: true
                font.pixelSize: Theme.headingSize
                color: Theme.tertiary
            }
        }
        Item { Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
