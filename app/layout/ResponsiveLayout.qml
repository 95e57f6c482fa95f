import QtQuick
import Tesmor

// Shows one of three forms of a screen by the width it gets; a resize across a breakpoint
// switches the form at once. The state object lives outside the forms, so it survives.
Item {
    id: root

    property Component mobile
    property Component tablet
    property Component desktop
    readonly property string form: LayoutChooser.form(width)
    readonly property alias item: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.form === "mobile" ? root.mobile
                         : root.form === "tablet" ? root.tablet : root.desktop
    }
}
