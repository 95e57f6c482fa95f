import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// One entry of the account menu: an icon and a label, 48 pixels high.
MenuItem {
    id: root

    property string iconName
    /// False keeps the icon's room empty (the unchosen entries of a choice).
    property bool iconShown: true

    implicitHeight: 48
    contentItem: RowLayout {
        spacing: Theme.unit
        MaterialIcon {
            name: root.iconName
            color: Theme.tertiary
            opacity: root.iconShown ? 1 : 0
        }
        Text {
            Layout.fillWidth: true
            text: root.text
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
        }
    }
}
