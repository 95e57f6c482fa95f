import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The app's alert dialog: a title row (icon and semi-bold title), a message in light weight
// and a row of actions at the bottom right. Centred over the whole window, modal.
Dialog {
    id: dialog

    property string message
    property string iconName: "warning"
    property color iconColor: Theme.red
    /// Dialog fill; the theme's dialog colour unless a caller sets one.
    property color backgroundColor: Theme.dialog
    /// The action buttons, laid out right-aligned.
    default property alias actions: actionRow.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 440) - 2 * Theme.unit)
    modal: true
    padding: Theme.unit * 1.5
    topPadding: Theme.unit
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: dialog.backgroundColor
        radius: Theme.unit * 1.2
    }

    // The style's own wash is light in the dark theme; this one darkens in both.
    Overlay.modal: Rectangle {
        color: Theme.dim
    }

    header: RowLayout {
        spacing: Theme.unit * 0.6

        Item { Layout.preferredWidth: Theme.unit * 1.5 - parent.spacing; Layout.preferredHeight: 1 }
        MaterialIcon {
            Layout.topMargin: Theme.unit * 1.5
            name: dialog.iconName
            color: dialog.iconColor
            size: 20
        }
        Label {
            Layout.topMargin: Theme.unit * 1.5
            Layout.fillWidth: true
            Layout.rightMargin: Theme.unit * 1.5
            text: dialog.title
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
    }

    contentItem: Label {
        text: dialog.message
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        font.weight: Font.Light
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }

    footer: Item {
        implicitHeight: actionRow.implicitHeight + Theme.unit * 1.2
        Row {
            id: actionRow
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit
            anchors.top: parent.top
            spacing: Theme.unit * 0.5
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.92; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }
}
