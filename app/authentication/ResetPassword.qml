import QtQuick
import QtQuick.Layouts
import Tesmor

// The password-reset sheet: the phone number and the reset request.
SheetCard {
    id: root
    objectName: "resetPasswordForm"

    /// The sheet this form sits in; closed by the form's own buttons and by its success.
    property var sheet: null
    signal closeRequested()

    onCloseRequested: if (sheet) sheet.close()

    // The card pads its content; the column sits inside that padding.
    implicitHeight: column.implicitHeight + 2 * padding

    ResetPasswordState {
        id: resetState
        app: App
        onCloseRequested: root.closeRequested()
    }

    // The phone field takes the typing as soon as the sheet is up.
    Connections {
        target: root.sheet
        function onOpened() { phoneField.forceActiveFocus() }
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Reset Password")
            onCloseRequested: root.closeRequested()
        }

        InputField {
            id: phoneField
            objectName: "resetPhoneField"
            Layout.fillWidth: true
            label: qsTr("Phone Number")
            iconName: "phone"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: resetState.phoneNumber
            onTextChanged: resetState.phoneNumber = text
            errorText: resetState.phoneError
            onAccepted: resetState.resetPassword()
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: resetButton.implicitHeight
            FadingLoader { anchors.centerIn: parent; visible: resetState.loading }
            MainButton {
                id: resetButton
                objectName: "resetButton"
                width: parent.width
                visible: !resetState.loading
                text: qsTr("Reset Password")
                iconName: "lock_reset"
                onClicked: resetState.resetPassword()
            }
        }
    }
}
