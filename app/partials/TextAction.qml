import QtQuick
import Tesmor

// A text button of the booking forms: the label in the primary text colour, as written (not in
// capitals), with a hand cursor; Enter or Space works it when it has the keyboard focus.
Text {
    id: action

    signal clicked()

    color: Theme.primaryText
    font.pixelSize: Theme.smallSize
    font.weight: Font.DemiBold
    topPadding: Theme.unit * 0.4
    bottomPadding: Theme.unit * 0.4
    leftPadding: Theme.unit * 0.4
    rightPadding: Theme.unit * 0.4
    font.underline: hover.hovered || action.activeFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: action.clicked()
    Keys.onReturnPressed: action.clicked()
    Keys.onEnterPressed: action.clicked()
    Keys.onSpacePressed: action.clicked()

    TapHandler {
        onTapped: action.clicked()
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
}
