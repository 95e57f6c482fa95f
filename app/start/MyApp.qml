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

    // The sign-in form and the shell are compiled in the background after the first frame (well
    // within the splash's three seconds): whichever the splash leads to is ready by then.
    Timer {
        interval: 1000
        running: true
        onTriggered: {
            for (const name of ["Authentication", "Wrapper"])
                window.withScreen(name, () => {})
        }
    }

    function logSize() {
        Theme.viewHeight = height
        console.log("Height: " + height)
        console.log("Width: " + width)
    }

    // The screens after the splash, compiled when first asked for: the first frame waits for
    // the splash alone. The sign-in form and the shell are compiled while the splash waits;
    // the mini-apps, the ticket list and a room when first opened, with the spinner meanwhile.
    // `pushed` tells a mini-app it has a screen of its own (a back button).
    readonly property var screenFiles: ({
        "Authentication": { file: "../authentication/Authentication.qml" },
        "Wrapper": { file: "../wrapper/Wrapper.qml" },
        "Expenses": { file: "../mini/expenses/Expenses.qml", pushed: true },
        "Payments": { file: "../mini/payments/Payments.qml", pushed: true },
        "Rates": { file: "../mini/Rates.qml", pushed: true },
        "Employees": { file: "../mini/employees/Employees.qml", pushed: true },
        "Tickets": { file: "../tickets/Tickets.qml" },
        // A room of the rates mini-app, pushed from its card on a phone.
        "Room": { file: "../mini/rates/Room.qml" }
    })
    // The components asked for so far, by screen name; and the requests still waiting for one.
    property var screenComponents: ({})
    property int screensLoading: 0

    // Hands the screen's component to `use` once it is ready (at once when it is).
    function withScreen(name, use) {
        if (name === "SplashScreen") {
            use(splashComponent, {})
            return
        }
        const entry = screenFiles[name]
        if (!entry) {
            console.warn("No screen named " + name)
            return
        }
        let component = screenComponents[name]
        if (!component) {
            component = Qt.createComponent(Qt.resolvedUrl(entry.file), Component.Asynchronous)
            screenComponents[name] = component
        }
        if (component.status === Component.Ready) {
            use(component, entry)
        } else if (component.status === Component.Loading) {
            ++screensLoading
            const done = () => {
                if (component.status === Component.Loading)
                    return
                component.statusChanged.disconnect(done)
                --screensLoading
                if (component.status === Component.Ready)
                    use(component, entry)
                else
                    console.warn("The screen " + name + " did not load: " + component.errorString())
            }
            component.statusChanged.connect(done)
        } else {
            console.warn("The screen " + name + " did not load: " + component.errorString())
        }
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
            window.withScreen(screen, component => stack.replace(null, component))
        }
        function onPushRequested(screen, properties) {
            window.withScreen(screen, (component, entry) => {
                const given = entry.pushed ? Object.assign({ pushed: true }, properties) : properties
                stack.push(component, given)
            })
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

    // While a screen is being compiled: the spinner in the middle of the window.
    FadingLoader {
        objectName: "screenLoader"
        anchors.centerIn: parent
        visible: window.screensLoading > 0
    }
}
