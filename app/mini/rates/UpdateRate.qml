import QtQuick
import QtQuick.Layouts
import Tesmor

// The rate update form: name, nightly price and description of one rate. "Continue" checks the
// fields and sends the update; on success the rates page reloads and the sheet closes.
SheetCard {
    id: root
    objectName: "updateRateForm"

    required property var rate
    required property RatesState refresh
    /// The sheet this form sits in.
    required property var sheet

    implicitHeight: column.implicitHeight + 2 * padding

    UpdateRateState {
        id: rateState
        objectName: "updateRateState"
        app: App
        rate: root.rate
        refresh: root.refresh
        onCloseRequested: if (root.sheet) root.sheet.close()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Update rate")
            sheet: root.sheet
        }

        InputField {
            id: nameField
            objectName: "rateNameField"
            Layout.fillWidth: true
            label: qsTr("Rate Name")
            iconName: "lock"
            text: rateState.nameText
            errorText: rateState.nameError
        }
        InputField {
            id: priceField
            objectName: "ratePriceField"
            Layout.fillWidth: true
            label: qsTr("Rate Price")
            iconName: "lock"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: rateState.priceText
            errorText: rateState.priceError
        }
        DescriptionField {
            id: descriptionField
            objectName: "rateDescriptionField"
            Layout.fillWidth: true
            label: qsTr("Rate Description")
            iconName: "lock"
            text: rateState.descriptionText
            errorText: rateState.descriptionError
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: continueButton.implicitHeight
            FadingLoader { anchors.centerIn: parent; visible: rateState.loading }
            MainButton {
                id: continueButton
                objectName: "updateRateButton"
                width: parent.width
                visible: !rateState.loading
                text: qsTr("Continue")
                iconName: "arrow_forward"
                onClicked: rateState.updateRate(nameField.text, priceField.text, descriptionField.text)
            }
        }
    }
}
