pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The room chooser: the free rooms of the rate for the chosen stay, copied when the dialog
// opens (a later fetch of the host does not change what is offered). A tap on a room reports
// it through `chosen`; the host applies it and closes the dialog.
AnimatedDialog {
    id: dialog

    /// The rate record ("name" is read).
    property var rate: ({})
    /// The host's free rooms ("name" and "availability" are read).
    property var rooms: []
    /// The rooms offered: the host's list as it was when the dialog opened.
    property var shownRooms: []

    signal chosen(var room)

    objectName: "changeRoom"
    maximumWidth: parent ? parent.width / 1.2 : 0
    implicitWidth: maximumWidth
    implicitHeight: parent ? parent.height / 1.5 : 0
    y: parent ? (parent.height - height) / 2 : 0

    onAboutToShow: {
        dialog.shownRooms = dialog.rooms ? Array.from(dialog.rooms) : []
        list.positionViewAtBeginning()
    }

    // Made at once rather than deferred (it has ids): the dialog reads it from the start.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: Theme.unit * 0.5

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Available Rooms: %1").arg(Format.text(dialog.rate ? dialog.rate.name : ""))
            sheet: dialog
        }

        ListView {
            id: list
            objectName: "roomList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.unit * 0.6
            reuseItems: true
            model: dialog.shownRooms

            delegate: Rectangle {
                id: tile
                required property var modelData
                required property int index

                objectName: "roomTile-" + index
                width: ListView.view.width
                implicitHeight: texts.implicitHeight + Theme.unit * 1.6
                radius: Theme.unit
                color: mouse.containsMouse ? Qt.tint(Theme.secondary, Theme.alpha(Theme.primary, 0.08))
                                           : Theme.secondary
                Accessible.role: Accessible.Button
                Accessible.name: roomTitle.text

                ColumnLayout {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: arrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: Theme.unit
                    anchors.rightMargin: Theme.unit
                    spacing: Theme.unit * 0.2

                    Text {
                        id: roomTitle
                        Layout.fillWidth: true
                        text: qsTr("Room: %1").arg(Format.text(tile.modelData.name))
                        color: Theme.tertiary
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "roomAvailability"
                        Layout.fillWidth: true
                        text: Format.toTitleCaseExtension(tile.modelData.availability)
                        color: Theme.greyText
                        font.pixelSize: Theme.smallSize
                        elide: Text.ElideRight
                    }
                }
                MaterialIcon {
                    id: arrow
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.unit
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow_forward_ios"
                    color: Theme.tertiary
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.chosen(tile.modelData)
                }
            }
        }
    }
    // qmllint enable deferred-property-id
}
