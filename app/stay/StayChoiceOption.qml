import QtQuick
import QtQuick.Layouts
import Tesmor

// One choice of the stay choice sheet: a bordered box with a bold title and a line under it.
Rectangle {
    id: option

    property string title
    property string subtitle

    signal clicked()

    implicitHeight: column.implicitHeight + Theme.unit * 1.6
    radius: Theme.unit * 0.6
    color: mouse.containsMouse ? Theme.alpha(Theme.primary, 0.08) : "transparent"
    border.width: 1
    border.color: Theme.alpha(Theme.tertiary, 0.45)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Keys.onReturnPressed: option.clicked()
    Keys.onEnterPressed: option.clicked()

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.unit
        spacing: Theme.unit * 0.2
        Text {
            Layout.fillWidth: true
            text: option.title
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: option.subtitle
            color: Theme.greyText
            font.pixelSize: Theme.smallSize
            wrapMode: Text.Wrap
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: option.clicked()
    }
}
