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
                root.stack.push(pageComponent)
        }
    }

    Component {
        id: dialogComponent
        AnimatedDialog {
            id: dialog
            objectName: "ticketDialog"
            maximumWidth: parent ? parent.width : 0
            onClosed: destroy()
            Ticket {
                objectName: "ticketView"
                anchors.fill: parent
                dialog: dialog
            }
        }
    }

    Component {
        id: pageComponent
        Ticket {
            objectName: "ticketView"
        }
    }
}
