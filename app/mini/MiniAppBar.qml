import QtQuick
import QtQuick.Layouts
import Tesmor

// The heading of a mini-app: a back arrow when the mini-app was pushed as a screen of its own
// (it returns to the account page), the title, and the mini-app's actions at the right.
RowLayout {
    id: bar

    property string title
    property bool pushed: false
    /// Actions placed after the title.
    default property alias actions: actionRow.data

    spacing: Theme.unit * 0.5

    IconButton {
        objectName: "backButton"
        visible: bar.pushed
        iconName: "arrow_back"
        Accessible.name: qsTr("Back")
        onClicked: Navigator.pop()
    }
    Text {
        objectName: "miniAppTitle"
        Layout.fillWidth: true
        text: bar.title
        color: Theme.tertiary
        font.pixelSize: Theme.headingSize
        font.bold: true
        elide: Text.ElideRight
    }
    RowLayout {
        id: actionRow
        spacing: Theme.unit * 0.5
    }
}
