import QtQuick
import QtQuick.Layouts
import Tesmor

// The user card, the language, the property card and the launcher, one under another, scrolling.
Flickable {
    id: root

    required property AccountState account
    property int divisor: 2
    signal appSelected(var record)

    clip: true
    contentHeight: column.implicitHeight + Theme.unit * 2
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: Theme.unit
        y: Theme.unit
        width: root.width - 2 * Theme.unit
        spacing: Theme.unit * 1.5

        UserInformation {
            Layout.fillWidth: true
            account: root.account
        }
        LanguageChoice {
            objectName: "languageChoice"
            Layout.fillWidth: true
            language: App.language
        }
        PropertyInformationCard {
            Layout.fillWidth: true
            account: root.account
        }
        MiniAppLauncher {
            Layout.fillWidth: true
            divisor: root.divisor
            onAppSelected: record => root.appSelected(record)
        }
    }
}
