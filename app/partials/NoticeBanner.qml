import QtQuick
import Tesmor

// One notice: a rounded banner with the icon and colour of its kind and its whole text. It is
// as wide as its text needs, up to `maximumWidth`, and wraps onto as many lines as it takes.
Rectangle {
    id: banner

    property string text
    /// "success", "warning" or "error".
    property string kind: "success"
    /// The widest the banner may grow; longer texts wrap.
    property real maximumWidth: Theme.unit * 40

    signal dismissRequested()

    readonly property color tone: kind === "success" ? Theme.noticeSuccess
                                : kind === "warning" ? Theme.noticeWarning : Theme.noticeError
    readonly property real sidePadding: Theme.unit

    width: Math.min(maximumWidth, 2 * sidePadding + glyph.width + label.anchors.leftMargin
                                  + Math.ceil(metrics.advanceWidth) + 1)
    height: Math.max(Theme.unit * 3.2, label.height + Theme.unit)
    radius: Theme.unit * 0.6
    color: tone
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    // The width of the text on one line, which the banner takes when there is room for it.
    TextMetrics {
        id: metrics
        font: label.font
        text: banner.text
    }

    MaterialIcon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: banner.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        name: banner.kind === "success" ? "check_circle"
            : banner.kind === "warning" ? "warning" : "error"
        color: Theme.noticeContent
        size: Theme.unit * 1.5
    }

    Text {
        id: label
        objectName: "noticeText"
        anchors.left: glyph.right
        anchors.leftMargin: Theme.unit * 0.7
        anchors.right: parent.right
        anchors.rightMargin: banner.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        text: banner.text
        color: Theme.noticeContent
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: banner.dismissRequested()
    }
}
