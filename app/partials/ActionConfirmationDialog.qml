import QtQuick
import Tesmor

// Asks before an ordinary action with consequences (a check-out).
ConfirmationDialog {
    title: qsTr("Confirmation.")
    iconColor: Theme.orange
    closeLabelColor: Theme.greyText
    confirmText: qsTr("Confirm")
    confirmLabelColor: Theme.cautionContent
    confirmFillColor: Theme.cautionFill
}
