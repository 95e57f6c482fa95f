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
    // A tile is meant to be the window's width / divisor; as many of those as fit the column
    // share its width exactly, so the intended number sits on each row.
    readonly property real share: (Window.width > 0 ? Window.width : width) / divisor
    readonly property int perRow: Math.max(1, Math.round(width / share))
    readonly property real tileWidth: (width - (perRow - 1) * spacing) / perRow

    Repeater {
        model: MiniAppLauncherState.apps
        MiniAppIcon {
            required property var modelData
            required property int index
            record: modelData
            position: index
            width: root.tileWidth
            onTapped: record => root.appSelected(record)
        }
    }
}
