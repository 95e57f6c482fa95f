import QtQuick
import Tesmor

// Asks before an action that cannot be undone on a booking or an employee.
ConfirmationDialog {
    title: qsTr("Confirmation.")
    iconColor: Theme.red
    backgroundColor: Theme.background
    closeLabelColor: Theme.tertiary
    confirmText: qsTr("I know, Continue")
    // Neither theme's text colour is readable on red: white on a deeper red is.
    confirmLabelColor: Theme.dangerContent
    confirmFillColor: Theme.dangerFill
}
