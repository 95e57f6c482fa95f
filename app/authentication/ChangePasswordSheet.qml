pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The bottom sheet holding ChangePassword for `employee`; made while open only, so closing it
// discards what was typed.
BottomSheet {
    id: sheet

    property var employee: ({})

    implicitHeight: content.implicitHeight

    Loader {
        id: content
        width: sheet.width
        active: sheet.visible
        sourceComponent: ChangePassword {
            employee: sheet.employee
            onCloseRequested: sheet.close()
        }
    }
}
