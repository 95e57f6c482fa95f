import QtQuick
import QtQuick.Layouts
import Tesmor

// The account page on a desktop: the account column at the left (a quarter of the width) and
// the chosen mini-app, or an empty panel, filling the rest.
RowLayout {
    id: root

    required property AccountState account
    property var selected: MiniAppLauncherState.defaultApp

    spacing: 0

    AccountDash {
        Layout.preferredWidth: root.width / 4
        Layout.fillHeight: true
        account: root.account
        onAppSelected: record => root.selected = record
    }

    // The chosen mini-app, compiled when first chosen while the spinner turns; the account's
    // own panel when none is chosen.
    Item {
        id: panelArea
        Layout.fillWidth: true
        Layout.fillHeight: true

        readonly property string appFile: {
            switch (MiniAppLauncherState.callApp(root.selected)) {
            case "Expenses": return "../mini/expenses/Expenses.qml"
            case "Payments": return "../mini/payments/Payments.qml"
            case "Rates": return "../mini/Rates.qml"
            case "Employees": return "../mini/employees/Employees.qml"
            }
            return ""
        }

        Loader {
            id: panel
            objectName: "miniAppPanel"
            anchors.fill: parent
            asynchronous: true
            source: panelArea.appFile
        }
        FadingLoader {
            objectName: "miniAppLoader"
            anchors.centerIn: parent
            visible: panel.status === Loader.Loading
        }
        Loader {
            anchors.fill: parent
            active: panelArea.appFile === ""
            sourceComponent: MainAccount {}
        }
    }
}
