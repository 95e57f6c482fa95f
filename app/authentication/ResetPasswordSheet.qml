import QtQuick
import Tesmor

// The bottom sheet holding ResetPassword; its content is made when the sheet opens and dropped
// when it closes, so closing discards what was typed.
BottomSheet {
    id: sheet

    onAboutToShow: content.setSource(Qt.resolvedUrl("ResetPassword.qml"), { sheet: sheet })
    onClosed: content.source = ""

    Loader {
        id: content
        width: parent.width
    }
}
