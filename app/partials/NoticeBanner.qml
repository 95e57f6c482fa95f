import QtQuick
import Tesmor

// One notice: a rounded banner with the icon and colour of its kind and one line of text.
Rectangle {
    id: banner

    property string text
    /// "success", "warning" or "error".
    property string kind: "success"

    signal dismissRequested()

    readonly property color tone: kind === "success" ? "#2E7D32"
                                : kind === "warning" ? "#EF6C00" : "#C62828"

    implicitHeight: Math.max(Theme.unit * 3.2, label.implicitHeight + Theme.unit)
    radius: Theme.unit * 0.6
    color: tone
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    MaterialIcon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        name: banner.kind === "success" ? "check_circle"
            : banner.kind === "warning" ? "warning" : "error"
        color: "#FFFFFF"
        size: Theme.unit * 1.5
    }

    Text {
        id: label
        objectName: "noticeText"
        anchors.left: glyph.right
        anchors.leftMargin: Theme.unit * 0.7
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        text: banner.text
        color: "#FFFFFF"
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: banner.dismissRequested()
    }
}
