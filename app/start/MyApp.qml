import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import Tesmor

// The root window: frameless with a drawn title bar, the one navigation stack, the alert
// dialogs of failed requests and the notice banners.
ApplicationWindow {
    id: window

    // 1575 × 900, but never larger than the screen's free area (front-desk screens of
    // 1366 × 768 would otherwise cut the page off).
    readonly property int fittedWidth: Math.min(1575, Screen.desktopAvailableWidth > 0 ? Screen.desktopAvailableWidth : 1575)
    readonly property int fittedHeight: Math.min(900, Screen.desktopAvailableHeight > 0 ? Screen.desktopAvailableHeight : 900)

    title: "Tesmor Manager"
    flags: Qt.Window | Qt.FramelessWindowHint
    width: fittedWidth
    height: fittedHeight
    maximumWidth: fittedWidth
    maximumHeight: fittedHeight
    x: Screen.virtualX + (Screen.desktopAvailableWidth - width) / 2
    y: Screen.virtualY + (Screen.desktopAvailableHeight - height) / 2
    visible: true
    color: Theme.background

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.tertiary

    onHeightChanged: logSize()
    onWidthChanged: logSize()
    Component.onCompleted: {
        Theme.viewHeight = height
        logSize()
        requestActivate()
    }

    function logSize() {
        Theme.viewHeight = height
        console.log("Height: " + height)
        console.log("Width: " + width)
    }

    function screenComponent(name) {
        switch (name) {
        case "SplashScreen": return splashComponent
        case "Authentication": return authenticationComponent
        case "Wrapper": return wrapperComponent
        case "Expenses": return expensesComponent
        case "Payments": return paymentsComponent
        case "Rates": return ratesComponent
        case "Employees": return employeesComponent
        case "Tickets": return ticketsComponent
        case "Room": return roomComponent
        }
        console.warn("No screen named " + name)
        return null
    }

    // A screen pushed over the shell (a mini-app, a room or the ticket page on a phone or a
    // tablet) covers the shell's own title bar: this bar keeps the window's buttons and its drag
    // area above it.
    WindowTitleBar {
        id: pushedTitleBar
        objectName: "pushedTitleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: stack.depth > 1
    }

    StackView {
        id: stack
        objectName: "navigationStack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: pushedTitleBar.visible ? pushedTitleBar.bottom : parent.top
        initialItem: splashComponent
    }

    Connections {
        target: Navigator
        function onReplaceAllRequested(screen) {
            const component = window.screenComponent(screen)
            if (component)
                stack.replace(null, component)
        }
        function onPushRequested(screen, properties) {
            const component = window.screenComponent(screen)
            if (component)
                stack.push(component, properties)
        }
        function onPopRequested() {
            if (stack.depth > 1)
                stack.pop()
        }
    }

    // The ticket view, from wherever a ticket is opened.
    TicketOpener {
        stack: stack
    }

    Connections {
        target: Network
        function onAlertRequested(kind, title, message) {
            // Created open: one dialog per failure, destroyed when closed.
            alertComponent.createObject(window.contentItem, { kind: kind, message: message, visible: true })
        }
    }

    Component {
        id: alertComponent
        NetworkAlertDialog {
            objectName: "networkAlert"
            onClosed: destroy()
        }
    }

    // In the overlay, above dialogs (z 0) and their dimmed barrier: a notice answers an action
    // taken in a dialog (the ticket view) and must be read there. Menus (z 2) stay above it. It
    // takes no clicks but its banners'.
    NoticeLayer {
        objectName: "noticeLayer"
        parent: Overlay.overlay
        z: 1
        model: Notices
    }

    Component { id: splashComponent; SplashScreen {} }
    Component { id: authenticationComponent; Authentication {} }
    Component { id: wrapperComponent; Wrapper {} }
    Component { id: expensesComponent; Expenses { pushed: true } }
    Component { id: paymentsComponent; Payments { pushed: true } }
    Component { id: ratesComponent; Rates { pushed: true } }
    Component { id: employeesComponent; Employees { pushed: true } }
    Component { id: ticketsComponent; Tickets {} }
    // A room of the rates mini-app, pushed from its card on a phone.
    Component { id: roomComponent; Room {} }
}
