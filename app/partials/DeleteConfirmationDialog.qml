import QtQuick
import Tesmor

// Asks before a record is deleted.
ConfirmationDialog {
    title: "Delete Confirmation."
    iconColor: Theme.red
    closeLabelColor: "#FFFFFF"
    closeFillColor: Theme.primary
    confirmText: "Delete"
    confirmLabelColor: "#FFFFFF"
    confirmFillColor: Theme.red
}
