pragma Singleton
import QtQuick

// The colours of the report's charts and their legends: blue online, red walk-in (offline),
// green for the total. Strong enough to read as lines and squares on either theme.
QtObject {
    readonly property color online: "#2196F3"
    readonly property color walkIn: "#F44336"
    readonly property color total: "#43A047"
    /// The bar and point tooltips: blue-grey at 80 %.
    readonly property color tooltip: Qt.rgba(0x60 / 255, 0x7D / 255, 0x8B / 255, 0.8)
    readonly property color tooltipText: "#FFFFFF"
}
