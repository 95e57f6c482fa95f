import QtQuick
import QtQuick.Controls
import Tesmor

// The two dialogs of a request that went wrong: kind "failed" (the server refused; its
// message is shown) and kind "error" (no usable answer; the connection-failure message).
AlertDialogBase {
    id: dialog

    /// "failed" or "error".
    property string kind: "failed"

    title: kind === "error" ? "An error occurred" : "The Request Failed"
    iconName: kind === "error" ? "report" : "warning"
    iconColor: kind === "error" ? Theme.red : Theme.deepOrange
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Its one action has the keyboard: Enter closes it as a click does.
    focus: true

    DialogAction {
        objectName: "closeAction"
        focus: true
        text: qsTr("Close")
        labelColor: Theme.dangerText
        onClicked: dialog.close()
    }
}
