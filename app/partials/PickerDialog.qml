import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The body shared by DatePicker and DateRangePicker: a dialog centred in the window with the
// selection in words, the month with its arrows, the day grid, and Cancel / OK. The keyboard
// works as well as the mouse: arrows move the focused day, Page Up / Page Down the month,
// Enter picks the focused day (and confirms once the selection is complete), Escape cancels.
AnimatedDialog {
    id: dialog

    property alias rangeMode: picker.rangeMode
    /// First and last day that can be picked, and the day marked as today.
    property date firstDate
    property date lastDate
    property date currentDate: new Date()
    property string title: rangeMode ? qsTr("Select the date range") : qsTr("Select a date")
    /// The selection the picker opens on (the subclasses bind them to their initial days).
    property date initialStart: new Date()
    property date initialEnd: initialStart
    readonly property DatePickerState picker: picker

    /// The subclass reports the confirmed selection; `canceled` otherwise.
    signal confirmed()
    signal canceled()

    property bool confirming: false

    function confirm() {
        if (!picker.complete)
            return
        dialog.confirming = true
        dialog.close()
        dialog.confirmed()
    }

    maximumWidth: Theme.unit * 26
    implicitWidth: Theme.unit * 26
    implicitHeight: body.implicitHeight + 2 * padding
    y: parent ? Math.max(topMargin, (parent.height - height) / 2) : 0

    onAboutToShow: {
        picker.firstDate = dialog.firstDate
        picker.lastDate = dialog.lastDate
        picker.currentDate = dialog.currentDate
        picker.reset(dialog.initialStart, dialog.initialEnd)
        dialog.confirming = false
    }
    onOpened: body.forceActiveFocus()
    onClosed: if (!dialog.confirming) dialog.canceled()

    DatePickerState {
        id: picker
    }

    // Made at once rather than deferred (it has ids): the dialog reads it from the start.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        id: body
        objectName: "pickerBody"
        spacing: Theme.unit * 0.4
        focus: true

        Keys.onPressed: (event) => {
            switch (event.key) {
            case Qt.Key_Left: picker.moveFocus(-1); break
            case Qt.Key_Right: picker.moveFocus(1); break
            case Qt.Key_Up: picker.moveFocus(-7); break
            case Qt.Key_Down: picker.moveFocus(7); break
            case Qt.Key_PageUp: picker.moveFocusMonths(-1); break
            case Qt.Key_PageDown: picker.moveFocusMonths(1); break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                if (picker.pickFocused() && event.key !== Qt.Key_Space)
                    dialog.confirm()
                break
            default:
                return
            }
            event.accepted = true
        }

        Text {
            Layout.fillWidth: true
            text: dialog.title
            color: Theme.greyText
            font.pixelSize: Theme.smallSize
        }
        Text {
            objectName: "pickerSelection"
            Layout.fillWidth: true
            text: picker.selectionText
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.bold: true
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "pickerMonth"
                Layout.fillWidth: true
                text: picker.monthTitle
                color: Theme.tertiary
                font.pixelSize: Theme.unit * 1.05
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "pickerPrevious"
                iconName: "chevron_left"
                iconSize: Theme.unit * 1.5
                enabled: picker.canShowPrevious
                opacity: enabled ? 1 : 0.3
                Accessible.name: qsTr("Previous month")
                onClicked: picker.showMonth(-1)
            }
            IconButton {
                objectName: "pickerNext"
                iconName: "chevron_right"
                iconSize: Theme.unit * 1.5
                enabled: picker.canShowNext
                opacity: enabled ? 1 : 0.3
                Accessible.name: qsTr("Next month")
                onClicked: picker.showMonth(1)
            }
        }

        PickerMonthGrid {
            Layout.fillWidth: true
            picker: picker
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.unit * 0.4
            Item { Layout.fillWidth: true }
            Button {
                objectName: "pickerCancel"
                text: qsTr("Cancel")
                flat: true
                onClicked: dialog.close()
            }
            Button {
                objectName: "pickerOk"
                text: qsTr("OK")
                flat: true
                enabled: picker.complete
                onClicked: dialog.confirm()
            }
        }
    }
    // qmllint enable deferred-property-id
}
