import QtQuick
import Tesmor

// Asks before an action that cannot be undone on a booking or an employee.
ConfirmationDialog {
    title: "Confirmation."
    iconColor: Theme.red
    backgroundColor: Theme.background
    closeLabelColor: Theme.tertiary
    confirmText: "I know, Continue"
    confirmLabelColor: Theme.tertiary
    confirmFillColor: Theme.red
}
