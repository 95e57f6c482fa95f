import QtQuick
import QtQuick.Layouts
import Tesmor

// The content of every sign-in form, top to bottom: logo, heading, fields, "Continue", the
// Register / Reset Password row and the footer; flexible gaps between the groups.
ColumnLayout {
    id: root

    required property AuthenticationState login
    property real logoWidth: 200

    spacing: Theme.unit

    Image {
        Layout.preferredWidth: root.logoWidth
        Layout.preferredHeight: root.logoWidth * (implicitHeight > 0 ? implicitHeight / Math.max(1, implicitWidth) : 0.4)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/logo.png"
    }

    Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.unit }

    Text {
        text: qsTr("Login")
        font.bold: true
        font.pixelSize: Theme.headingSize * 1.4
        color: Theme.tertiary
    }

    InputField {
        objectName: "phoneField"
        Layout.fillWidth: true
        label: qsTr("Phone Number")
        iconName: "phone"
        inputMethodHints: Qt.ImhDialableCharactersOnly
        text: root.login.phoneNumber
        onTextChanged: root.login.phoneNumber = text
        errorText: root.login.phoneError
        onAccepted: root.login.login()
    }

    InputField {
        objectName: "passwordField"
        Layout.fillWidth: true
        label: qsTr("Password")
        iconName: "lock"
        password: true
        revealed: !root.login.passwordHidden
        onRevealToggled: root.login.togglePasswordHidden()
        text: root.login.password
        onTextChanged: root.login.password = text
        errorText: root.login.passwordError
        onAccepted: root.login.login()
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: continueButton.implicitHeight
        FadingLoader {
            objectName: "loginLoader"
            anchors.centerIn: parent
            visible: root.login.loading
        }
        MainButton {
            id: continueButton
            objectName: "continueButton"
            width: parent.width
            visible: !root.login.loading
            text: qsTr("Continue")
            iconName: "arrow_forward"
            onClicked: root.login.login()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        TextLink {
            objectName: "registerButton"
            text: qsTr("Register")
            // There is no self-registration: employees are added by their facility.
        }
        Item { Layout.fillWidth: true }
        TextLink {
            objectName: "resetPasswordButton"
            text: qsTr("Reset Password")
            onClicked: root.login.resetPassword()
        }
    }

    Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.unit }

    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "footerText"
            text: root.login.footerText
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
        }
        Item { Layout.fillWidth: true }
        Text {
            text: root.login.versionText
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
        }
    }
}
