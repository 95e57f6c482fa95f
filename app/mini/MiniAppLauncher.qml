pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The tiles of the four mini-apps, in order, flowing left to right and wrapping.
Flow {
    id: root

    /// The window width divided by this is one tile's width (8 on desktop, 2 on a phone).
    property int divisor: 2
    signal appSelected(var record)

    spacing: Theme.unit

    Repeater {
        model: MiniAppLauncherState.apps
        MiniAppIcon {
            required property var modelData
            required property int index
            record: modelData
            position: index
            // The window's share, less the gap, so the intended number fits on a row.
            width: Math.min(root.width, (root.Window.width > 0 ? root.Window.width : root.width) / root.divisor) - root.spacing
            onTapped: record => root.appSelected(record)
        }
    }
}
