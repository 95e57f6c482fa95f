import QtQuick
import Tesmor

// Minimize, maximize / restore and close of the frameless window.
Row {
    id: buttons

    /// The window they act on; the window this row is shown in unless set.
    property var window: Window.window
    readonly property bool maximized: window ? window.visibility === Window.Maximized : false

    WindowButton {
        objectName: "minimizeButton"
        iconName: "remove"
        colors: Theme.sizeButtonColors
        Accessible.name: qsTr("Minimize")
        onClicked: if (buttons.window) buttons.window.showMinimized()
    }
    WindowButton {
        objectName: "maximizeButton"
        iconName: buttons.maximized ? "filter_none" : "crop_square"
        colors: Theme.sizeButtonColors
        Accessible.name: buttons.maximized ? qsTr("Restore") : qsTr("Maximize")
        onClicked: {
            if (!buttons.window)
                return
            if (buttons.maximized)
                buttons.window.showNormal()
            else
                buttons.window.showMaximized()
        }
    }
    WindowButton {
        objectName: "closeButton"
        iconName: "close"
        colors: Theme.closeButtonColors
        Accessible.name: qsTr("Close")
        onClicked: if (buttons.window) buttons.window.close()
    }
}
