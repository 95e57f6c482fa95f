import QtQuick
import QtQuick.Layouts
import Tesmor

// A bare drawn title bar for the frameless window: a drag area across the free width and the
// minimize, maximize and close buttons at the right. Forms whose top bar holds nothing else
// use it, so the window can be moved and closed in every form.
RowLayout {
    id: bar

    implicitHeight: Theme.unit * 3
    spacing: 0

    TitleBarDragArea {
        objectName: "titleBarDragArea"
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    WindowButtons {
        objectName: "windowButtons"
        Layout.fillHeight: true
    }
}
