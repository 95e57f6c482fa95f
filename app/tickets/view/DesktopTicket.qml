import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tesmor

// The ticket view's desktop (and tablet) form: a panel headed "Booking: " and the code, with a
// close button, and the sections scrolling below it.
Item {
    id: root

    required property TicketState ticketState
    required property TicketTexts texts
    /// The dialog to close; the close button does nothing else.
    property var dialog: null

    readonly property real windowWidth: Window.width > 0 ? Window.width : 1575
    // A third and a half of the window; never so narrow that the sections squeeze their texts
    // (a tablet window of 900 pixels would otherwise give a panel of 257).
    readonly property real panelWidth: Math.max(windowWidth / 3.5,
                                                Math.min(26 * Theme.unit, windowWidth - 4 * Theme.unit))

    objectName: "desktopTicket"
    implicitWidth: panelWidth
    implicitHeight: bar.implicitHeight + sections.implicitHeight + Theme.unit

    SheetBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Booking: %1").arg(root.texts.identity)
        sheet: root.dialog
    }

    Flickable {
        id: flick
        objectName: "ticketScroller"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: sections.implicitHeight + Theme.unit
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { id: scrollBar }

        // The scroll bar has a lane of its own beside the sections: over them it would cover
        // their right-aligned amounts.
        TicketSections {
            id: sections
            objectName: "ticketSections"
            width: flick.width - scrollBar.width
            ticketState: root.ticketState
            texts: root.texts
            form: "desktop"
        }
    }
}
