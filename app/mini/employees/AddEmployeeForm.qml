import QtQuick
import QtQuick.Layouts
import Tesmor

// The add-employee sheet: name, phone, e-mail and position. The server makes the password and
// sends it to the phone given. After a refusal the sheet stays open with what was typed.
BottomSheet {
    id: sheet

    property var facility: ({})
    readonly property AddEmployeeFormState formState: form

    /// The employee was added: the page reloads its list.
    signal added()

    objectName: "addEmployeeForm"

    onAboutToShow: {
        form.reset()
        name.text = ""
        phone.text = "255"
        email.text = ""
        position.currentIndex = 0
    }

    AddEmployeeFormState {
        id: form
        objectName: "addEmployeeFormState"
        app: App
        facility: sheet.facility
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
                title: qsTr("Add new employee")
                sheet: sheet
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Provide information about the employees including the name, phone number and email, a password will be sent to the number you provided.")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
            }
            InputField {
                id: name
                objectName: "employeeNameField"
                Layout.fillWidth: true
                label: qsTr("Employee Name")
                iconName: "circle"
                errorText: form.nameError
            }
            InputField {
                id: phone
                objectName: "employeePhoneField"
                Layout.fillWidth: true
                label: qsTr("Phone Number")
                iconName: "phone_android"
                text: "255"
                inputMethodHints: Qt.ImhDigitsOnly
                errorText: form.phoneError
            }
            InputField {
                id: email
                objectName: "employeeEmailField"
                Layout.fillWidth: true
                label: qsTr("Email")
                iconName: "email"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                errorText: form.emailError
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.2
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: Theme.unit * 3.6
                    radius: 5
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.alpha(Theme.tertiary, 0.45)
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.unit * 0.8
                        anchors.rightMargin: Theme.unit * 0.4
                        spacing: Theme.unit * 0.7
                        MaterialIcon {
                            name: "category"
                            color: Theme.tertiary
                        }
                        ChoiceBox {
                            id: position
                            objectName: "employeePosition"
                            Layout.fillWidth: true
                            flat: true
                            model: form.positionNames
                            font.pixelSize: Theme.bodySize
                            Accessible.name: qsTr("Employee Position")
                            onActivated: (index) => form.position = form.positions[index]
                        }
                    }
                }
                Text {
                    objectName: "positionNote"
                    Layout.leftMargin: Theme.unit * 0.8
                    visible: form.positionNote
                    text: qsTr("Please select position")
                    color: Theme.error
                    font.pixelSize: Theme.tinySize
                }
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
                    objectName: "employeeContinue"
                    width: parent.width
                    visible: !form.loading
                    text: qsTr("Continue")
                    iconName: "arrow_forward"
                    onClicked: form.submitEmployeeInformation(name.text, phone.text, email.text)
                }
            }
        }
    }
}
