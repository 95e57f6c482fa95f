import QtQuick
import QtQuick.Window
import QtTest
import Tesmor

// The drawn title bar's buttons act on the window they sit in.
Item {
    id: root
    width: 400
    height: 200

    Component {
        id: windowComponent
        Window {
            property alias buttons: buttons
            width: 500
            height: 300
            flags: Qt.Window | Qt.FramelessWindowHint
            WindowButtons {
                id: buttons
                anchors.right: parent.right
            }
        }
    }

    TestCase {
        name: "WindowButtons"
        when: windowShown

        function test_maximize_restore_and_close() {
            const win = createTemporaryObject(windowComponent, root)
            win.show()
            tryCompare(win, "visible", true)
            const maximize = findChild(win.buttons, "maximizeButton")
            tryCompare(maximize, "iconName", "crop_square")

            mouseClick(maximize)
            tryCompare(win, "visibility", Window.Maximized)
            tryCompare(maximize, "iconName", "filter_none")

            mouseClick(maximize)
            tryVerify(function() { return win.visibility !== Window.Maximized })
            tryCompare(maximize, "iconName", "crop_square")

            mouseClick(findChild(win.buttons, "closeButton"))
            tryCompare(win, "visible", false)
        }
    }
}
