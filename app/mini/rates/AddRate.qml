import QtQuick
import QtQuick.Layouts
import Tesmor

// The "Add Rate" form: the new rate's name, nightly price in shillings and description. On
// success the rates page reloads and the sheet closes; a refusal keeps what was typed.
SheetCard {
    id: root
    objectName: "addRateForm"

    required property RatesState refresh
    /// The sheet this form sits in.
    required property var sheet

    implicitHeight: column.implicitHeight + 2 * padding

    AddRateState {
        id: addState
        objectName: "addRateState"
        app: App
        refresh: root.refresh
        onCloseRequested: root.sheet.close()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Add Rate")
            sheet: root.sheet
        }

        InputField {
            id: nameField
            objectName: "newRateNameField"
            Layout.fillWidth: true
            label: qsTr("Rate Name")
            iconName: "sell"
            maximumLength: 100
            errorText: addState.nameError
        }
        InputField {
            id: priceField
            objectName: "newRatePriceField"
            Layout.fillWidth: true
            label: qsTr("Price of a Night (TZS)")
            iconName: "payments"
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 15
            errorText: addState.priceError
        }
        DescriptionField {
            id: descriptionField
            objectName: "newRateDescriptionField"
            Layout.fillWidth: true
            label: qsTr("Rate Description (optional)")
            iconName: "notes"
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: addButton.implicitHeight
            FadingLoader { anchors.centerIn: parent; visible: addState.loading }
            MainButton {
                id: addButton
                objectName: "addRateButton"
                width: parent.width
                visible: !addState.loading
                text: qsTr("Add Rate")
                iconName: "add"
                onClicked: addState.addRate(nameField.text, priceField.text, descriptionField.text)
            }
        }
    }
}
