import QtQuick
import Tesmor

// A dialog that picks a first and a last day between firstDate and lastDate. open() starts on
// the initial range; `rangePicked` reports both days at local midnight (the earlier first; the
// same day twice is allowed), `canceled` a dismissal.
PickerDialog {
    id: dialog

    /// The range selected when the picker opens.
    property date initialFirst: new Date()
    property date initialLast: new Date()

    signal rangePicked(date first, date last)

    rangeMode: true
    initialStart: initialFirst
    initialEnd: initialLast

    onConfirmed: dialog.rangePicked(dialog.picker.selectionStart, dialog.picker.selectionEnd)
}
