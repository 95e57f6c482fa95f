import QtQuick
import QtQuick.Dialogs
import Tesmor

// The platform's file dialog as the screens open it. show() opens it; when the dialog cannot be
// made (the non-native dialog's QML modules are missing), an error notice says so instead of
// nothing happening (or Qt 6.4 crashing in open()).
FileDialog {
    id: dialog

    /// What the dialog is for, as the notice names it ("save the receipt").
    property string purpose

    function show() {
        if (FileDialogs.canMake(dialog))
            dialog.open()
        if (!dialog.visible)
            Notices.error(FileDialogs.unavailableMessage(dialog.purpose))
    }
}
