import QtQuick
import QtQuick.Layouts
import Tesmor

// The home page. Its dashboard comes later; the desktop form already shows the calendar panel.
ResponsiveLayout {
    mobile: Component { Item {} }
    tablet: Component { Item {} }
    desktop: Component {
        RowLayout {
            spacing: Theme.unit * 2
            Item { Layout.fillWidth: true; Layout.fillHeight: true }
            CalendarArea {
                Layout.preferredWidth: Theme.unit * 26
                Layout.fillHeight: true
                Layout.rightMargin: Theme.unit * 1.5
                Layout.bottomMargin: Theme.unit
            }
        }
    }
}
