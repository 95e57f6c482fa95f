import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The facility's own details, as its owner edits them: name, kind, place, default check-out
// time, whether it is offered online, and its pictures. "Save" sends them; the account page's
// card shows the answer at once and the sheet closes.
SheetCard {
    id: root
    objectName: "editFacilityForm"

    required property AccountState account
    /// The sheet this form sits in.
    required property var sheet

    implicitHeight: column.implicitHeight + 2 * padding

    EditFacilityState {
        id: editState
        objectName: "editFacilityState"
        app: App
        account: root.account
        onCloseRequested: root.sheet.close()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Edit Facility")
            sheet: root.sheet
        }

        InputField {
            id: nameField
            objectName: "facilityNameField"
            Layout.fillWidth: true
            label: qsTr("Facility Name")
            iconName: "apartment"
            maximumLength: 100
            text: editState.nameText
            errorText: editState.nameError
        }
        InputField {
            id: typeField
            objectName: "facilityTypeField"
            Layout.fillWidth: true
            label: qsTr("Kind (Hotel, Lodge, Guest House)")
            iconName: "category"
            maximumLength: 50
            text: editState.typeText
            errorText: editState.typeError
        }
        InputField {
            id: locationField
            objectName: "facilityLocationField"
            Layout.fillWidth: true
            label: qsTr("Place (town, region; optional)")
            iconName: "place"
            maximumLength: 100
            text: editState.locationText
        }
        TimePicker {
            id: checkoutPicker
            objectName: "checkoutTimePicker"
            Layout.fillWidth: true
            label: qsTr("Default check-out time")
            time: editState.checkoutTime
        }
        RowLayout {
            Layout.fillWidth: true
            MaterialIcon { name: "public"; color: Theme.tertiary }
            Text {
                Layout.fillWidth: true
                text: qsTr("Offered online")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
            }
            Switch {
                id: onlineSwitch
                objectName: "onlineSwitch"
                checked: editState.online
                Accessible.name: qsTr("Offered online")
            }
        }

        PictureStrip {
            Layout.fillWidth: true
            target: "facility"
            images: editState.images
            onChanged: root.account.reloadFacility()
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: saveButton.implicitHeight
            FadingLoader { anchors.centerIn: parent; visible: editState.loading }
            MainButton {
                id: saveButton
                objectName: "saveFacilityButton"
                width: parent.width
                visible: !editState.loading
                text: qsTr("Save")
                iconName: "check"
                onClicked: editState.save(nameField.text, typeField.text, locationField.text,
                                          checkoutPicker.time, onlineSwitch.checked)
            }
        }
    }
}
