import QtQuick
import Tesmor

// Shared behaviour of the confirmation dialogs: "Close" only closes; the confirming action
// reports `itemId` exactly once and then closes, however fast it is pressed again.
AlertDialogBase {
    id: dialog

    /// Passed back unchanged through `confirmed`.
    property var itemId
    property string confirmText: qsTr("Confirm")
    property color closeLabelColor: Theme.tertiary
    property color closeFillColor: "transparent"
    property color confirmLabelColor: Theme.dangerContent
    property color confirmFillColor: Theme.dangerFill

    property bool confirmedOnce: false

    signal confirmed(var itemId)

    function confirm() {
        if (confirmedOnce)
            return
        confirmedOnce = true
        dialog.confirmed(dialog.itemId)
        dialog.close()
    }

    onAboutToShow: confirmedOnce = false

    DialogAction {
        objectName: "closeAction"
        text: qsTr("Close")
        labelColor: dialog.closeLabelColor
        fillColor: dialog.closeFillColor
        onClicked: dialog.close()
    }
    DialogAction {
        objectName: "confirmAction"
        text: dialog.confirmText
        labelColor: dialog.confirmLabelColor
        fillColor: dialog.confirmFillColor
        onClicked: dialog.confirm()
    }
}
