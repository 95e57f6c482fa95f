import QtQuick
import QtQuick.Layouts
import Tesmor

// One expense: the amount, the item, when it was recorded and by whom. In the "expenses" mode
// the signed-in employee's own expenses offer "Delete"; the "reports" mode never does. The
// card is as tall as its content (the item takes up to two lines).
Rectangle {
    id: card

    /// The expense record as the server sends it.
    property var expense: ({})
    /// "expenses" or "reports".
    property string mode: "expenses"

    /// "Delete" was tapped: the caption ("amount - item") and the expense's id.
    signal deleteRequested(string caption, var expenseId)

    objectName: "expenseCard"
    implicitWidth: Theme.unit * 18
    implicitHeight: column.implicitHeight + Theme.unit * 1.6
    radius: Theme.unit * 0.8
    color: Theme.secondary

    ExpenseCardTexts {
        id: texts
        expense: card.expense ? card.expense : ({})
        employeeData: EmployeeData
        mode: card.mode
    }

    ColumnLayout {
        id: column
        // Filling the card: in a grid cell taller than the content, the item takes the room
        // and the date line stays at the bottom.
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.35

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(amount.implicitHeight, remove.implicitHeight)
            Text {
                id: amount
                objectName: "expenseAmount"
                Layout.fillWidth: true
                text: texts.amountText
                color: Theme.tertiary
                font.pixelSize: Theme.headingSize
                font.bold: true
                elide: Text.ElideRight
            }
            Rectangle {
                id: remove
                objectName: "expenseDelete"
                visible: texts.deletable
                implicitWidth: removeRow.implicitWidth + Theme.unit * 0.8
                implicitHeight: removeRow.implicitHeight + Theme.unit * 0.4
                radius: Theme.unit * 0.4
                color: removeMouse.containsMouse ? Theme.alpha(Theme.dangerText, 0.12) : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Delete")
                RowLayout {
                    id: removeRow
                    anchors.centerIn: parent
                    spacing: Theme.unit * 0.2
                    MaterialIcon {
                        name: "delete"
                        color: Theme.dangerText
                        size: Theme.unit * 1.1
                    }
                    Text {
                        text: qsTr("Delete")
                        color: Theme.dangerText
                        font.pixelSize: Theme.smallSize
                        font.weight: Font.DemiBold
                    }
                }
                MouseArea {
                    id: removeMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.deleteRequested(texts.caption, texts.expenseId)
                }
            }
        }
        Text {
            objectName: "expenseItem"
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignTop
            text: texts.itemText
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.alpha(Theme.tertiary, 0.2)
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "expenseWhen"
                Layout.fillWidth: true
                text: texts.whenText
                color: Theme.greyText
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
            Text {
                objectName: "expenseEmployee"
                Layout.maximumWidth: card.width * 0.45
                text: texts.employeeName
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
        }
    }
}
