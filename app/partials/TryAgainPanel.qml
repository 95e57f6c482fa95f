import QtQuick
import Tesmor

// The button the splash offers when the server could not be reached.
Item {
    id: root

    property alias text: button.text
    signal clicked()

    implicitWidth: Theme.unit * 16
    implicitHeight: button.implicitHeight
    width: implicitWidth
    height: implicitHeight

    MainButton {
        id: button
        objectName: "tryAgainButton"
        width: parent.width
        iconName: "refresh"
        onClicked: root.clicked()
    }
}
