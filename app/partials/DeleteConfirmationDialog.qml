import QtQuick
import Tesmor

// Asks before a record is deleted.
ConfirmationDialog {
    title: "Delete Confirmation."
    iconColor: Theme.red
    closeLabelColor: Theme.primaryContent
    closeFillColor: Theme.primary
    confirmText: "Delete"
    confirmLabelColor: Theme.dangerContent
    confirmFillColor: Theme.dangerFill
}
