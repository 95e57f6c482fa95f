import QtQuick
import QtQuick.Layouts
import Tesmor

// A mini-app's header action: an icon and a label. Plain, it reads as a text button in the
// primary text colour; `filled`, it is a rounded button of the primary colour.
Rectangle {
    id: action

    property string text
    property string iconName: "add"
    property bool filled: false

    signal clicked()

    readonly property color contentColor: filled ? Theme.primaryContent : Theme.primaryText

    implicitWidth: row.implicitWidth + Theme.unit * (filled ? 1.6 : 0.8)
    implicitHeight: row.implicitHeight + Theme.unit * 0.9
    radius: Theme.unit * 0.5
    color: filled ? (mouse.pressed ? Qt.darker(Theme.primary, 1.15) : Theme.primary)
                  : (mouse.containsMouse ? Theme.alpha(Theme.primary, 0.1) : "transparent")
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: action.clicked()
    Keys.onReturnPressed: action.clicked()
    Keys.onSpacePressed: action.clicked()

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.unit * 0.3
        MaterialIcon {
            name: action.iconName
            color: action.contentColor
            size: Theme.unit * 1.2
        }
        Text {
            text: action.text
            color: action.contentColor
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: action.clicked()
    }
}
