import QtQuick
import Tesmor

// The tooltip of the report charts: white text on blue-grey at 80 %, corners rounded by 4,
// 16 by 8 of inner spacing. `lines` is a list of {text, dot}: a line with a dot colour starts
// with a dot of its series' colour.
Rectangle {
    id: tip

    property var lines: []
    property real maximumWidth: 120

    width: Math.min(maximumWidth, column.implicitWidth + 32)
    height: column.implicitHeight + 16
    radius: 4
    color: ReportPalette.tooltip
    z: 10

    Column {
        id: column
        x: 16
        y: 8
        width: tip.width - 32
        spacing: 2
        Repeater {
            model: tip.lines
            delegate: Row {
                id: line
                required property var modelData
                spacing: 4
                Rectangle {
                    visible: !!line.modelData.dot
                    width: 6
                    height: 6
                    radius: 3
                    color: line.modelData.dot || "transparent"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    width: Math.min(implicitWidth, column.width - (line.modelData.dot ? 10 : 0))
                    text: line.modelData.text
                    color: ReportPalette.tooltipText
                    font.pixelSize: Theme.smallSize
                    font.bold: true
                    elide: Text.ElideRight
                }
            }
        }
    }
}
