import QtQuick
import QtQuick.Layouts
import Tesmor

// One method of the payment split sheet: its check button and title and, while chosen, the
// mode chooser and the amount field (locked to the total in "Full Amount").
Rectangle {
    id: box

    required property PaymentOptionsState options
    /// The method as the state describes it: {"method", "title", "selected", "mode",
    /// "amountText", "readOnly", "error"}.
    required property var entry

    readonly property bool selected: entry ? entry.selected === true : false

    objectName: "method-" + (entry ? entry.method : "")
    implicitHeight: column.implicitHeight + Theme.unit
    radius: Theme.unit * 0.6
    color: "transparent"
    border.width: 1
    border.color: selected ? Theme.primary : Theme.tertiary

    // The field keeps what is typed; a change made by the state (a mode, a new opening) is
    // written back into it.
    function syncText() {
        if (!box.entry)
            return
        if (amountField.field.text !== box.entry.amountText)
            amountField.field.text = box.entry.amountText
        modeChooser.currentIndex = box.entry.mode === "Partial Payment" ? 1 : 0
    }
    onEntryChanged: syncText()
    Component.onCompleted: syncText()

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.unit * 0.5
        spacing: Theme.unit * 0.3

        RowLayout {
            Layout.fillWidth: true
            IconButton {
                objectName: "methodToggle"
                // An empty ring until chosen: a tick on every method would read as all chosen.
                iconName: box.selected ? "check_circle" : "radio_button_unchecked"
                iconColor: box.selected ? Theme.primaryText : Theme.tertiary
                iconSize: Theme.unit * 1.5
                Accessible.name: box.entry ? box.entry.title : ""
                onClicked: box.options.paymentTypeSelection(box.entry.method)
            }
            Text {
                objectName: "methodTitle"
                Layout.fillWidth: true
                text: box.entry ? box.entry.title : ""
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                // The whole heading chooses the method, not only its small circle.
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: box.options.paymentTypeSelection(box.entry.method)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: box.selected
            spacing: Theme.unit * 0.5

            ChoiceBox {
                id: modeChooser
                objectName: "methodMode"
                Layout.preferredWidth: Theme.unit * 11
                // The shown names; the modes sent to the state stay the English ids.
                model: [qsTr("Full Amount"), qsTr("Partial Payment")]
                font.pixelSize: Theme.smallSize
                onActivated: (index) => box.options.chooseMode(box.entry.method, index === 1 ? "Partial Payment" : "Full Amount")
            }
            InputField {
                id: amountField
                objectName: "methodAmount"
                Layout.fillWidth: true
                label: "Tsh"
                iconName: "payments"
                readOnly: box.entry ? box.entry.readOnly === true : true
                errorText: box.entry ? box.entry.error : ""
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Component.onCompleted: amountField.field.horizontalAlignment = TextInput.AlignRight
            }
        }
    }

    Connections {
        target: amountField.field
        function onTextEdited() {
            box.options.setAmountText(box.entry.method, amountField.field.text)
        }
    }
}
