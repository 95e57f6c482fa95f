import QtQuick
import Tesmor

// Asks before an ordinary action with consequences (a check-out).
ConfirmationDialog {
    title: "Confirmation."
    iconColor: Theme.orange
    closeLabelColor: Theme.greyText
    confirmText: "Confirm"
    confirmLabelColor: Theme.cautionContent
    confirmFillColor: Theme.cautionFill
}
