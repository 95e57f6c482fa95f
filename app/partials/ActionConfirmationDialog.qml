import QtQuick
import Tesmor

// Asks before an ordinary action with consequences (a check-out).
ConfirmationDialog {
    title: "Confirmation."
    iconColor: Theme.orange
    // The grey of the light theme would vanish on a dark dialog.
    closeLabelColor: Theme.dark ? "#A8A8A8" : Theme.darkGrey
    confirmText: "Confirm"
    confirmLabelColor: "#FFFFFF"
    confirmFillColor: Theme.orange
}
