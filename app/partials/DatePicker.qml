import QtQuick
import Tesmor

// A dialog that picks one day between firstDate and lastDate. open() starts on initialDate;
// `picked` reports the day at local midnight, `canceled` a dismissal.
PickerDialog {
    id: dialog

    /// The day selected when the picker opens.
    property date initialDate: new Date()

    signal picked(date date)

    rangeMode: false
    initialStart: initialDate
    initialEnd: initialDate

    onConfirmed: dialog.picked(dialog.picker.selectionStart)
}
