import QtQuick

// Part of a drawn title bar: pressing and dragging here moves the window.
MouseArea {
    id: area

    property var window: Window.window

    acceptedButtons: Qt.LeftButton
    onPressed: if (area.window) area.window.startSystemMove()
}
