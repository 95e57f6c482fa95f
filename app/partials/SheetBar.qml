import QtQuick
import QtQuick.Layouts
import Tesmor

// Header of a bottom sheet: an optional blue back arrow, the title (bold) and a red cancel
// button at the right; one unit of space above and below. Every sheet uses it, so all sheet
// headers look alike.
Item {
    id: bar

    property string title
    property color titleColor: Theme.tertiary
    /// Shows a back arrow before the title; it closes the sheet like the cancel button.
    property bool backButton: false
    /// The sheet (any popup) to close; `closeRequested` is emitted either way.
    property var sheet: null

    signal closeRequested()

    function close() {
        bar.closeRequested()
        if (bar.sheet)
            bar.sheet.close()
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * Theme.unit

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: Theme.unit
        anchors.bottomMargin: Theme.unit
        spacing: Theme.unit * 0.5

        IconButton {
            objectName: "sheetBackButton"
            visible: bar.backButton
            iconName: "arrow_back"
            iconColor: Theme.primary
            iconSize: Theme.unit * 1.6
            Accessible.name: qsTr("Back")
            onClicked: bar.close()
        }

        Text {
            objectName: "sheetTitle"
            Layout.fillWidth: true
            text: bar.title
            color: bar.titleColor
            font.pixelSize: Theme.headingSize
            font.bold: true
            // A long title (a rate's name on a phone) takes a second line before it is cut.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        CloseButton {
            objectName: "sheetCloseButton"
            iconSize: Theme.unit * 1.6
            onClicked: bar.close()
        }
    }
}
