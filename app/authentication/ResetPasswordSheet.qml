pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The bottom sheet holding ResetPassword; its content is made while it is open only, so
// closing it discards what was typed.
BottomSheet {
    id: sheet

    implicitHeight: content.implicitHeight

    Loader {
        id: content
        width: sheet.width
        active: sheet.visible
        sourceComponent: ResetPassword {
            onCloseRequested: sheet.close()
        }
    }
}
