import QtQuick
import QtQuick.Layouts
import Tesmor

// The add-expense sheet: what was paid for, how much, when (today at first; "Change Date" picks
// another day up to today), a description and a payment reference. After a refusal the sheet
// stays open with what was typed.
BottomSheet {
    id: sheet

    property var employee: ({})
    readonly property AddExpenseFormState formState: form

    /// The expense was recorded: the page reloads its day.
    signal added()

    objectName: "addExpenseForm"

    onAboutToShow: {
        form.begin()
        item.text = ""
        amount.text = ""
        description.text = ""
        reference.text = ""
    }

    AddExpenseFormState {
        id: form
        objectName: "addExpenseFormState"
        app: App
        employee: sheet.employee
        onAdded: {
            sheet.added()
            sheet.close()
        }
    }

    SheetCard {
        width: parent.width

        ColumnLayout {
            width: parent.width
            spacing: Theme.unit * 0.8

            SheetBar {
                Layout.fillWidth: true
                title: qsTr("Add new expense")
                sheet: sheet
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Provide information about the expense your recording.")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
            }
            InputField {
                id: item
                objectName: "expenseItemField"
                Layout.fillWidth: true
                label: qsTr("What did you pay for?")
                iconName: "shopping_cart"
                errorText: form.itemError
            }
            InputField {
                id: amount
                objectName: "expenseAmountField"
                Layout.fillWidth: true
                label: qsTr("How much did you pay? (Tsh)")
                iconName: "payments"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                errorText: form.amountError
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.5
                InputField {
                    objectName: "expenseDateField"
                    Layout.fillWidth: true
                    label: qsTr("When was this?")
                    iconName: "calendar_month"
                    readOnly: true
                    text: form.dateText
                }
                TextAction {
                    objectName: "changeDate"
                    text: qsTr("Change Date")
                    onClicked: datePicker.open()
                }
            }
            InputField {
                id: description
                objectName: "expenseDescriptionField"
                Layout.fillWidth: true
                label: qsTr("Could you describe this expense?")
                iconName: "notes"
            }
            InputField {
                id: reference
                objectName: "expenseReferenceField"
                Layout.fillWidth: true
                label: qsTr("Payment Reference, If Any?")
                iconName: "receipt"
            }
            Item {
                Layout.fillWidth: true
                Layout.topMargin: Theme.unit * 0.4
                implicitHeight: send.implicitHeight
                FadingLoader {
                    anchors.centerIn: parent
                    visible: form.loading
                }
                MainButton {
                    id: send
                    objectName: "expenseContinue"
                    width: parent.width
                    visible: !form.loading
                    text: qsTr("Continue")
                    iconName: "arrow_forward"
                    onClicked: form.submitExpense(item.text, amount.text, description.text, reference.text)
                }
            }
        }
    }

    DatePicker {
        id: datePicker
        objectName: "expenseDatePicker"
        firstDate: form.firstDay
        lastDate: form.lastDay
        initialDate: new Date()
        onPicked: (day) => form.pickDate(day)
    }
}
