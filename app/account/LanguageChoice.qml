import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// "Language" on the account page, in the account menu's look: the language in use, and a menu
// of the two, each named in itself. A choice takes effect at once and the session stays.
ItemDelegate {
    id: root

    /// The application's language service (App.language).
    required property Language language

    implicitHeight: 48
    leftPadding: 0
    rightPadding: 0
    onClicked: menu.popup(root, 0, root.height)

    contentItem: RowLayout {
        spacing: Theme.unit
        MaterialIcon { name: "language"; color: Theme.tertiary }
        Text {
            objectName: "languageLabel"
            Layout.fillWidth: true
            text: qsTr("Language")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            elide: Text.ElideRight
        }
        Text {
            objectName: "languageCurrent"
            text: root.language.code === "sw" ? "Kiswahili" : "English"
            color: Theme.primaryText
            font.pixelSize: Theme.bodySize
        }
        MaterialIcon { name: "arrow_drop_down"; color: Theme.tertiary }
    }

    Menu {
        id: menu
        // Above the notices (z 1 in the overlay).
        z: 2
        background: Item {
            implicitWidth: Theme.unit * 14
            SoftShadow {
                anchors.fill: parent
                boxRadius: Theme.unit * 0.4
                offsetY: 2
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.background
                radius: Theme.unit * 0.4
                border.width: 1
                border.color: Theme.alpha(Theme.tertiary, 0.25)
            }
        }
        // Each language named in itself, so either can be found by whoever reads it.
        AccountMenuItem {
            objectName: "languageItem_en"
            text: "English"
            iconName: "check"
            iconShown: root.language.code === "en"
            onTriggered: root.language.choose("en")
        }
        AccountMenuItem {
            objectName: "languageItem_sw"
            text: "Kiswahili"
            iconName: "check"
            iconShown: root.language.code === "sw"
            onTriggered: root.language.choose("sw")
        }
    }
}
