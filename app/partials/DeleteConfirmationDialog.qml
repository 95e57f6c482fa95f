import QtQuick
import Tesmor

// Asks before a record is deleted.
ConfirmationDialog {
    title: qsTr("Delete Confirmation.")
    iconColor: Theme.red
    closeLabelColor: Theme.primaryContent
    closeFillColor: Theme.primary
    confirmText: qsTr("Delete")
    confirmLabelColor: Theme.dangerContent
    confirmFillColor: Theme.dangerFill
}
