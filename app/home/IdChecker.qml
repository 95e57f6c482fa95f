pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tesmor

// The typed search: five character boxes over one hidden text field (so the ordinary keyboard,
// backspace and paste work), the box for the next character outlined while the field has the
// focus; the fifth character searches at once. "Check" searches with what has been typed.
RowLayout {
    id: root

    /// "desktop" or "mobile": how a found ticket opens.
    property string form: "desktop"

    spacing: Theme.unit

    IdCheckerState {
        id: checker
        objectName: "idCheckerState"
        app: App
        form: root.form
        onFocusReleaseRequested: input.focus = false
    }

    Item {
        id: boxes
        objectName: "codeBoxes"
        Layout.fillWidth: true
        implicitWidth: boxRow.implicitWidth
        implicitHeight: boxRow.implicitHeight

        TextInput {
            id: input
            objectName: "codeInput"
            // Drawn by the boxes; the field itself only takes the keys.
            anchors.fill: boxRow
            opacity: 0
            cursorVisible: false
            maximumLength: 5
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
            text: checker.text
            onTextEdited: checker.text = text
            // Characters are always added and removed at the end, box after box.
            onCursorPositionChanged: if (cursorPosition !== length) cursorPosition = length
            Accessible.name: qsTr("Booking code")
        }

        Row {
            id: boxRow
            anchors.centerIn: parent
            spacing: 3
            Repeater {
                model: 5
                delegate: Rectangle {
                    id: box
                    required property int index
                    objectName: "codeBox" + index
                    readonly property bool active: input.activeFocus && box.index === checker.activeBox
                    width: Theme.unit * 2.6
                    height: Theme.unit * 2.85
                    radius: Theme.unit * 0.5
                    color: "transparent"
                    border.width: 2
                    border.color: active ? Theme.primary : Theme.alpha(Theme.tertiary, 0.55)
                    Text {
                        anchors.centerIn: parent
                        text: checker.text.charAt(box.index)
                        color: Theme.tertiary
                        font.pixelSize: Theme.bodySize
                    }
                }
            }
        }

        MouseArea {
            anchors.fill: boxRow
            cursorShape: Qt.IBeamCursor
            onClicked: input.forceActiveFocus()
        }
    }

    Item {
        Layout.preferredWidth: checkButton.implicitWidth
        Layout.preferredHeight: checkButton.implicitHeight

        FadingLoader {
            objectName: "checkLoader"
            anchors.centerIn: parent
            size: 20
            visible: checker.loading
        }
        Rectangle {
            id: checkButton
            objectName: "checkButton"
            anchors.fill: parent
            visible: !checker.loading
            implicitWidth: checkText.implicitWidth + Theme.unit * 1.6
            implicitHeight: Theme.unit * 2.4
            radius: Theme.unit * 0.5
            color: checkMouse.containsMouse ? Qt.darker(Theme.primary, 1.1) : Theme.primary
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Check")
            Text {
                id: checkText
                anchors.centerIn: parent
                text: qsTr("Check")
                color: Theme.primaryContent
                font.pixelSize: Theme.smallSize
                font.bold: true
            }
            MouseArea {
                id: checkMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: checker.getBooking()
            }
        }
    }
}
