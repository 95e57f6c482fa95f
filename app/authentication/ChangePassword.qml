import QtQuick
import QtQuick.Layouts
import Tesmor

// The change-password sheet: current, new and confirmed password; one eye for all three.
SheetCard {
    id: root
    objectName: "changePasswordForm"

    property var employee: ({})
    /// The sheet this form sits in; closed by the form's own buttons and by its success.
    property var sheet: null
    signal closeRequested()

    onCloseRequested: if (sheet) sheet.close()

    // The card pads its content; the column sits inside that padding.
    implicitHeight: column.implicitHeight + 2 * padding

    ChangePasswordState {
        id: changeState
        app: App
        employee: root.employee
        onCloseRequested: root.closeRequested()
    }

    // The first field takes the typing as soon as the sheet is up.
    Connections {
        target: root.sheet
        function onOpened() { currentField.forceActiveFocus() }
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Change Password")
            titleColor: Theme.greyText
            backButton: true
            onCloseRequested: root.closeRequested()
        }

        InputField {
            id: currentField
            objectName: "currentPasswordField"
            Layout.fillWidth: true
            label: qsTr("Current Password")
            iconName: "lock"
            password: true
            revealed: !changeState.passwordsHidden
            onRevealToggled: changeState.togglePasswordsHidden()
            onTextChanged: changeState.currentPassword = text
            errorText: changeState.currentPasswordError
        }
        InputField {
            objectName: "newPasswordField"
            Layout.fillWidth: true
            label: qsTr("New Password")
            iconName: "lock"
            password: true
            revealed: !changeState.passwordsHidden
            onRevealToggled: changeState.togglePasswordsHidden()
            onTextChanged: changeState.newPassword = text
            errorText: changeState.newPasswordError
        }
        InputField {
            objectName: "confirmPasswordField"
            Layout.fillWidth: true
            label: qsTr("Confirm New Password")
            iconName: "lock"
            password: true
            revealed: !changeState.passwordsHidden
            onRevealToggled: changeState.togglePasswordsHidden()
            onTextChanged: changeState.confirmPassword = text
            errorText: changeState.confirmPasswordError
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: changeButton.implicitHeight
            FadingLoader { anchors.centerIn: parent; visible: changeState.loading }
            MainButton {
                id: changeButton
                objectName: "changePasswordButton"
                width: parent.width
                visible: !changeState.loading
                text: qsTr("Change Password")
                iconName: "change_circle"
                onClicked: changeState.changePassword()
            }
        }
    }
}
