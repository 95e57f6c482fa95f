pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tesmor

// A drop-down whose entries take their colours from the palette: the highlighted entry is the
// primary fill with its content colour, the chosen one reads in the primary text colour, the
// others in the theme's text colour. (Material's own list draws the chosen entry in the accent
// colour over its grey highlight, which reads poorly in the dark theme.)
ComboBox {
    id: control

    popup.background: Rectangle {
        color: Theme.dialog
        radius: Theme.unit * 0.3
    }

    delegate: MenuItem {
        id: entry
        required property int index
        required property var modelData

        objectName: "choice_" + index
        width: ListView.view ? ListView.view.width : control.width
        text: String(entry.modelData)
        font: control.font
        highlighted: control.highlightedIndex === entry.index
        hoverEnabled: control.hoverEnabled
        Material.foreground: entry.highlighted ? Theme.primaryContent
                             : control.currentIndex === entry.index ? Theme.primaryText
                             : Theme.tertiary
        background: Rectangle {
            color: entry.highlighted ? Theme.primary : "transparent"
        }
    }
}
