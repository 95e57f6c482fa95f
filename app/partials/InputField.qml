import QtQuick
import QtQuick.Controls
import Tesmor

// A text field of the app's forms: a bordered box (radius 5) with a leading icon and a label
// that floats up once the field has focus or text; the validation message below in small
// print. For passwords an eye button asks to show or hide the text (`revealToggled`); the owner
// flips the flag that `revealed` is bound to, so one flag can rule several fields.
FocusScope {
    id: input

    property string label
    property string iconName
    property alias text: field.text
    /// Validation message; empty when the field is valid.
    property string errorText
    property bool password: false
    /// Whether a password is shown in clear; bind it to the owner's flag, which the owner flips
    /// on `revealToggled` (the field never writes it, so the binding holds).
    property bool revealed: false
    property alias inputMethodHints: field.inputMethodHints
    property alias validator: field.validator
    property alias maximumLength: field.maximumLength
    property alias readOnly: field.readOnly
    property alias field: field

    signal accepted()
    /// The eye was tapped: the owner flips its flag.
    signal revealToggled()

    implicitWidth: 320
    implicitHeight: box.height + (errorLabel.visible ? errorLabel.implicitHeight + 4 : 0)
    activeFocusOnTab: true

    readonly property bool floating: field.activeFocus || field.text.length > 0 || field.preeditText.length > 0
    readonly property color accent: errorText.length > 0 ? Theme.error : Theme.primaryText

    Rectangle {
        id: box
        width: parent.width
        height: Theme.unit * 3.6
        radius: 5
        color: "transparent"
        border.width: field.activeFocus || input.errorText.length > 0 ? 2 : 1
        border.color: input.errorText.length > 0 ? Theme.error
                      : field.activeFocus ? Theme.primary : Theme.alpha(Theme.tertiary, 0.45)

        Behavior on border.color { ColorAnimation { duration: 150 } }

        // A press anywhere in the box (the label included) puts the cursor in the field.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onPressed: field.forceActiveFocus()
        }

        MaterialIcon {
            id: leading
            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 0.8
            anchors.verticalCenter: parent.verticalCenter
            name: input.iconName
            visible: input.iconName.length > 0
            color: field.activeFocus ? input.accent : Theme.tertiary
            size: Theme.unit * 1.4
        }

        Item {
            id: textArea
            anchors.left: leading.visible ? leading.right : parent.left
            anchors.leftMargin: Theme.unit * 0.7
            anchors.right: eye.visible ? eye.left : parent.right
            anchors.rightMargin: Theme.unit * 0.5
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Text {
                id: labelText
                text: input.label
                color: field.activeFocus ? input.accent : Theme.greyText
                font.pixelSize: input.floating ? Theme.tinySize : Theme.bodySize
                y: input.floating ? Theme.unit * 0.45 : (parent.height - height) / 2
                width: parent.width
                elide: Text.ElideRight

                Behavior on y { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
                Behavior on font.pixelSize { NumberAnimation { duration: 120 } }
            }

            TextField {
                id: field
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.unit * 0.35
                height: Theme.unit * 1.9
                focus: true
                padding: 0
                topPadding: 0
                bottomPadding: 0
                background: null
                color: Theme.tertiary
                selectionColor: Theme.alpha(Theme.primary, 0.4)
                selectedTextColor: Theme.tertiary
                font.pixelSize: Theme.bodySize
                verticalAlignment: TextInput.AlignVCenter
                echoMode: input.password && !input.revealed ? TextInput.Password : TextInput.Normal
                Accessible.name: input.label
                onAccepted: input.accepted()
            }
        }

        Item {
            id: eye
            objectName: "revealButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 0.3
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 2.3
            height: width
            visible: input.password
            Accessible.role: Accessible.Button
            Accessible.name: input.revealed ? qsTr("Hide password") : qsTr("Show password")
            Accessible.onPressAction: input.revealToggled()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.tertiary
                opacity: eyeMouse.pressed ? 0.18 : eyeMouse.containsMouse ? 0.1 : 0
            }
            EyeIcon {
                objectName: "eyeIcon"
                anchors.centerIn: parent
                size: Theme.unit * 1.3
                filled: input.revealed
            }
            MouseArea {
                id: eyeMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: input.revealToggled()
            }
        }
    }

    Text {
        id: errorLabel
        objectName: "errorLabel"
        anchors.top: box.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit * 0.8
        anchors.right: parent.right
        visible: input.errorText.length > 0
        text: input.errorText
        color: Theme.error
        font.pixelSize: Theme.tinySize
        wrapMode: Text.Wrap
    }
}
