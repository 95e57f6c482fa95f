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

    Loader {
        objectName: "miniAppPanel"
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: {
            switch (MiniAppLauncherState.callApp(root.selected)) {
            case "Expenses": return expenses
            case "Payments": return payments
            case "Rates": return rates
            case "Employees": return employees
            }
            return mainAccount
        }
    }

    Component { id: expenses; Expenses {} }
    Component { id: payments; Payments {} }
    Component { id: rates; Rates {} }
    Component { id: employees; Employees {} }
    Component { id: mainAccount; MainAccount {} }
}
