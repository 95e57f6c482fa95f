import QtQuick
import Tesmor

// Opens the ticket view when a screen asks Navigator.openTicket(form): "desktop" in the animated
// dialog at the top centre of the window, any other form as a page pushed on `stack`.
Item {
    id: root

    /// The root window's StackView.
    required property var stack

    Connections {
        target: Navigator
        function onTicketRequested(form) {
            if (form === "desktop")
                (dialogComponent.createObject(root) as AnimatedDialog).open()
            else
                root.stack.push(Qt.resolvedUrl("Ticket.qml"), { objectName: "ticketView" })
        }
    }

    // The view is compiled when a ticket is first opened, not with the window.
    Component {
        id: dialogComponent
        AnimatedDialog {
            id: dialog
            objectName: "ticketDialog"
            maximumWidth: parent ? parent.width : 0
            onClosed: destroy()
            Loader {
                anchors.fill: parent
                Component.onCompleted: setSource("Ticket.qml", { objectName: "ticketView", dialog: dialog })
            }
        }
    }
}
