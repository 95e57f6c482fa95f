import QtQuick
import Tesmor

// The grey outlined bell, with (unless `showBadge` is off, as on the desktop bar) a
// primary-coloured count badge at its upper right that gives a short turn whenever the count
// changes. Tapping it does nothing yet.
Item {
    id: bell

    property int count: 0
    property bool showBadge: true
    property real iconSize: Theme.unit * 1.6

    signal clicked()

    implicitWidth: iconSize * 1.9
    implicitHeight: iconSize * 1.9
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Notifications: %1").arg(count)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.tertiary
        opacity: mouse.containsMouse ? 0.08 : 0
    }

    MaterialIcon {
        id: glyph
        anchors.centerIn: parent
        name: "notifications_none"
        color: Theme.grey
        size: bell.iconSize
    }

    Rectangle {
        id: badge
        objectName: "badge"
        visible: bell.showBadge
        width: Math.max(height, countText.implicitWidth + 8)
        height: Theme.unit * 1.15
        radius: height / 2
        color: Theme.primary
        x: glyph.x + glyph.width * 0.55
        y: glyph.y - height * 0.15

        Text {
            id: countText
            objectName: "badgeText"
            anchors.centerIn: parent
            text: bell.count
            color: Theme.primaryContent
            font.pixelSize: Theme.smallSize
            font.bold: true
        }

        RotationAnimation on rotation {
            id: spin
            running: false
            from: -25
            to: 0
            duration: 350
            easing.type: Easing.OutBack
        }
    }

    onCountChanged: spin.restart()

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: bell.clicked()
    }
}
