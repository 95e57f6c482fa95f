import QtQuick
import Tesmor

// The bottom sheet of a change to the ticket in focus (extend, reschedule): it makes `form` for
// that ticket when it opens and drops it when it closes, so nothing of a closed sheet survives
// and every opening starts afresh. The form gets `ticket` and `sheet` (to close itself).
BottomSheet {
    id: sheet

    property Component form: null
    /// The ticket in focus when the sheet opened.
    property var ticket: ({})
    readonly property var formItem: content.item

    onAboutToShow: {
        sheet.ticket = TicketData.ticket // qmllint disable type
        content.sourceComponent = sheet.form
    }
    onClosed: content.sourceComponent = null

    Loader {
        id: content
        width: parent.width
        onLoaded: {
            if ("ticket" in item) item.ticket = sheet.ticket
            if ("sheet" in item) item.sheet = sheet
            // The form starts only now that it knows its ticket.
            if ("begin" in item) item.begin()
        }
    }
}
