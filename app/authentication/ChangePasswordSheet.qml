import QtQuick
import Tesmor

// The bottom sheet holding ChangePassword for `employee`; its content is made when the sheet
// opens and dropped when it closes, so closing discards what was typed.
BottomSheet {
    id: sheet

    property var employee: ({})

    onAboutToShow: content.setSource(Qt.resolvedUrl("ChangePassword.qml"),
                                     { sheet: sheet, employee: sheet.employee })
    onClosed: content.source = ""

    Loader {
        id: content
        width: parent.width
    }
}
