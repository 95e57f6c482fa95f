import QtQuick
import Tesmor

// The employees mini-app: the facility's staff accounts with their action menus and the add
// form. Every action is confirmed first; the owner's account is refused before any dialog.
Rectangle {
    id: root

    property bool pushed: false
    readonly property EmployeesState employeesState: employees

    objectName: "miniApp_Employees"
    color: Theme.background

    EmployeesState {
        id: employees
        objectName: "employeesState"
        app: App
        onConfirmationRequested: (message, action, id) => {
            confirmation.message = message
            confirmation.action = action
            confirmation.itemId = id
            confirmation.open()
        }
        onAddFormRequested: addSheet.open()
    }
    Component.onCompleted: employees.getData()

    FadingLoader {
        anchors.centerIn: parent
        visible: employees.loading
    }

    ResponsiveLayout {
        anchors.fill: parent
        visible: !employees.loading
        formProperties: ({ employees: employees, pushed: root.pushed })
        mobile: Component { MobileEmployees {} }
        tablet: Component { TabletEmployees {} }
        desktop: Component { DesktopEmployees {} }
    }

    AddEmployeeForm {
        id: addSheet
        facility: employees.facility
        onAdded: employees.refreshEmployee()
    }

    CancelConfirmationDialog {
        id: confirmation
        objectName: "employeeConfirmation"
        property string action
        onConfirmed: (id) => employees.runAction(confirmation.action, id)
    }
}
