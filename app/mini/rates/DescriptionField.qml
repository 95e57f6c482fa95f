import QtQuick
import QtQuick.Controls
import Tesmor

// A text field of several lines (up to four show, then it scrolls) in the look of InputField:
// a bordered box with a leading icon, the label above the text, the message below.
FocusScope {
    id: input

    property string label
    property string iconName
    property alias text: area.text
    /// Validation message; empty when the field is valid.
    property string errorText
    /// Lines shown before the text scrolls.
    property int maximumLines: 4

    implicitWidth: 320
    implicitHeight: box.height + (errorLabel.visible ? errorLabel.implicitHeight + 4 : 0)
    activeFocusOnTab: true

    readonly property color accent: errorText.length > 0 ? Theme.error : Theme.primaryText

    Rectangle {
        id: box
        width: parent.width
        height: labelText.height + Theme.unit * 0.45 + scroller.height + Theme.unit * 0.5
        radius: 5
        color: "transparent"
        border.width: area.activeFocus || input.errorText.length > 0 ? 2 : 1
        border.color: input.errorText.length > 0 ? Theme.error
                      : area.activeFocus ? Theme.primary : Theme.alpha(Theme.tertiary, 0.45)

        // A press anywhere in the box, the text's own lines included, puts the cursor at the
        // nearest character: the text area alone would miss presses its scroller cut off.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onPressed: mouse => {
                area.forceActiveFocus()
                const point = mapToItem(area, mouse.x, mouse.y)
                area.cursorPosition = area.positionAt(point.x, point.y)
            }
        }

        MaterialIcon {
            id: leading
            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 0.8
            anchors.top: parent.top
            anchors.topMargin: Theme.unit * 1.1
            name: input.iconName
            visible: input.iconName.length > 0
            color: area.activeFocus ? input.accent : Theme.tertiary
            size: Theme.unit * 1.4
        }

        Text {
            id: labelText
            anchors.left: leading.visible ? leading.right : parent.left
            anchors.leftMargin: Theme.unit * 0.7
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 0.5
            y: Theme.unit * 0.45
            text: input.label
            color: area.activeFocus ? input.accent : Theme.greyText
            font.pixelSize: Theme.tinySize
            elide: Text.ElideRight
        }

        // The text area is the flickable's own (TextArea.flickable): it fills the visible
        // lines, so a press on any of them reaches the text, and the view follows the cursor.
        Flickable {
            id: scroller
            anchors.left: labelText.left
            anchors.right: labelText.right
            anchors.top: labelText.bottom
            // Whole lines: the height of the text's own lines, not a guess from the type size.
            readonly property real lineHeight: (area.contentHeight > 0 ? area.contentHeight : area.font.pixelSize * 1.45) / Math.max(1, area.lineCount)
            height: Math.min(area.implicitHeight, lineHeight * input.maximumLines)
            contentWidth: width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ScrollBar.vertical: ScrollBar {}

            TextArea.flickable: TextArea {
                id: area
                objectName: "descriptionArea"
                focus: true
                padding: 0
                topPadding: 0
                bottomPadding: 0
                background: null
                wrapMode: TextEdit.Wrap
                color: Theme.tertiary
                selectionColor: Theme.alpha(Theme.primary, 0.4)
                selectedTextColor: Theme.tertiary
                font.pixelSize: Theme.bodySize
                Accessible.name: input.label
            }
        }
    }

    Text {
        id: errorLabel
        objectName: "errorLabel"
        anchors.top: box.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit * 0.8
        anchors.right: parent.right
        visible: input.errorText.length > 0
        text: input.errorText
        color: Theme.error
        font.pixelSize: Theme.tinySize
        wrapMode: Text.Wrap
    }
}
