import QtQuick
import QtQuick.Layouts
import Tesmor

// Header of a bottom sheet: its title at the left, a red cancel button at the right.
Item {
    id: bar

    property string title
    /// The sheet (any popup) to close; `closeRequested` is emitted either way.
    property var sheet: null

    signal closeRequested()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * Theme.unit

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: Theme.unit
        anchors.bottomMargin: Theme.unit
        spacing: Theme.unit

        Text {
            Layout.fillWidth: true
            text: bar.title
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.bold: true
            elide: Text.ElideRight
        }

        IconButton {
            objectName: "sheetCloseButton"
            iconName: "cancel"
            iconColor: Theme.red
            iconSize: Theme.unit * 1.8
            Accessible.name: "Close"
            onClicked: {
                bar.closeRequested()
                if (bar.sheet)
                    bar.sheet.close()
            }
        }
    }
}
