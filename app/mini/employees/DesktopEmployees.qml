pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The employees on a desktop: "Employees" with "Add Employee", then the cards three to a row.
Item {
    id: root

    required property EmployeesState employees
    property bool pushed: false
    property int columns: 3

    objectName: "desktopEmployees"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit
        spacing: Theme.unit * 0.8

        MiniAppBar {
            Layout.fillWidth: true
            // In line with the right edge of the cards.
            Layout.rightMargin: Theme.unit * 0.8
            title: qsTr("Employees")
            pushed: root.pushed
            MiniAppAction {
                objectName: "addEmployee"
                text: qsTr("Add Employee")
                iconName: "add"
                onClicked: root.employees.askForAddForm()
            }
        }
        GridView {
            id: grid
            objectName: "employeeGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: width / root.columns
            cellHeight: Theme.unit * 10
            boundsBehavior: Flickable.StopAtBounds
            model: root.employees.employees
            delegate: Item {
                id: cell
                required property var modelData
                width: grid.cellWidth
                height: grid.cellHeight
                EmployeeInfoCard {
                    anchors.fill: parent
                    anchors.rightMargin: Theme.unit * 0.8
                    anchors.bottomMargin: Theme.unit * 0.8
                    employee: cell.modelData
                    employees: root.employees
                }
            }
        }
    }
}
