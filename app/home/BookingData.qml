import QtQuick
import QtQuick.Layouts
import Tesmor

// The day's room counts: "N Available" and "N Booked", the latter with a chip for the first
// ticket of the list (its room and code) that opens that ticket.
RowLayout {
    id: root

    property var homeData: ({})
    /// "desktop" or "mobile": how the chip opens the ticket.
    property string form: "desktop"

    spacing: Theme.unit

    BookingDataState {
        id: data
        app: App
        homeData: root.homeData
        form: root.form
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredWidth: 2
        Layout.preferredHeight: Theme.unit * 3.4
        radius: Theme.unit
        color: Theme.secondary
        Text {
            objectName: "availableText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Theme.unit
            text: data.availableText
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredWidth: 3
        Layout.preferredHeight: Theme.unit * 3.4
        radius: Theme.unit
        color: Theme.secondary

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.unit
            anchors.rightMargin: Theme.unit * 0.5
            spacing: Theme.unit * 0.5
            Text {
                id: bookedLabel
                objectName: "bookedText"
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                text: data.bookedText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            // Takes the room it needs, up to what the box has left; the room name gives way
            // first, the code stays whole.
            Rectangle {
                id: chip
                objectName: "firstTicketChip"
                visible: data.hasChip
                Layout.preferredHeight: Theme.unit * 2.2
                Layout.preferredWidth: chipRow.implicitWidth + Theme.unit
                Layout.minimumWidth: chipCodeText.implicitWidth + Theme.unit * 1.5
                // Never past the box: what the count leaves (a longer language's count too).
                Layout.maximumWidth: Math.max(Layout.minimumWidth,
                                              parent.width - bookedLabel.implicitWidth - parent.spacing)
                radius: height / 2
                color: chipMouse.containsMouse ? Theme.alpha(Theme.primary, 0.25) : Theme.alpha(Theme.primary, 0.15)
                Accessible.role: Accessible.Button
                Accessible.name: data.chipRoom + " " + data.chipCode
                RowLayout {
                    id: chipRow
                    anchors.fill: parent
                    anchors.leftMargin: Theme.unit * 0.5
                    anchors.rightMargin: Theme.unit * 0.5
                    spacing: Theme.unit * 0.5
                    Text {
                        objectName: "chipRoom"
                        Layout.fillWidth: true
                        text: data.chipRoom
                        color: Theme.tertiary
                        font.pixelSize: Theme.smallSize
                        elide: Text.ElideRight
                    }
                    Text {
                        id: chipCodeText
                        objectName: "chipCode"
                        Layout.minimumWidth: implicitWidth
                        text: data.chipCode
                        color: Theme.primaryText
                        font.pixelSize: Theme.smallSize
                        font.bold: true
                    }
                }
                MouseArea {
                    id: chipMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: data.openFirstTicket()
                }
            }
        }
    }
}
