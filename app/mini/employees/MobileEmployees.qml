pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The employees on a phone: the bar "Employees" with "Add Employee", then the cards one under
// another.
Item {
    id: root

    required property EmployeesState employees
    property bool pushed: false

    objectName: "mobileEmployees"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.6

        MiniAppBar {
            Layout.fillWidth: true
            title: qsTr("Employees")
            pushed: root.pushed
            MiniAppAction {
                objectName: "addEmployee"
                text: qsTr("Add Employee")
                iconName: "add"
                onClicked: root.employees.askForAddForm()
            }
        }
        ListView {
            id: list
            objectName: "employeeList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.unit * 0.6
            boundsBehavior: Flickable.StopAtBounds
            model: root.employees.employees
            delegate: EmployeeInfoCard {
                required property var modelData
                width: ListView.view ? ListView.view.width : 0
                height: Theme.unit * 9.2
                employee: modelData
                employees: root.employees
            }
        }
    }
}
