import QtQuick
import QtQuick.Layouts
import Tesmor

// The card of one ticket in every list: the rate's pictures, the booking code, the nights and
// rate line, and the status with the stay's dates. A tap puts the ticket in focus, reports
// `opened` and asks for the ticket view with the card's form ("desktop" opens a dialog,
// "mobile" a page).
Item {
    id: card

    property var ticket: ({})
    /// "desktop" or "mobile".
    property string form: "desktop"
    /// How a tap opens the ticket view: as the card's form unless its host says otherwise.
    property string openForm: form
    property real unit: Theme.unit

    signal opened(var ticket, string form)

    implicitWidth: 28 * unit
    implicitHeight: Math.max(pictures.visible ? pictures.implicitHeight : 0, texts.implicitHeight) + 1.6 * unit
    Accessible.role: Accessible.Button
    Accessible.name: state.identityText

    BookingTicketCardState {
        id: state
        ticket: card.ticket
        imageBase: App.settings.imageBase
    }

    SoftShadow {
        anchors.fill: panel
        boxRadius: panel.radius
        offsetY: 2
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: card.unit
        color: mouse.containsMouse ? Qt.tint(Theme.secondary, Theme.alpha(Theme.primary, 0.08))
                                   : Theme.secondary
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: card.unit * 0.8
        spacing: card.unit * 0.9

        StackedImages {
            id: pictures
            objectName: "pictures"
            Layout.alignment: Qt.AlignVCenter
            unit: card.unit
            count: state.imageCount
            first: state.firstImage
            second: state.secondImage
            visible: state.imageCount > 0
        }

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: card.unit * 0.35

            Text {
                objectName: "identity"
                Layout.fillWidth: true
                text: state.identityText
                color: Theme.tertiary
                font.pixelSize: card.unit * 1.1
                font.weight: Font.Black
                elide: Text.ElideRight
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: card.unit * 0.5

                Text {
                    objectName: "nights"
                    text: state.nightsText
                    color: Theme.tertiary
                    font.pixelSize: card.unit / 1.2
                    Layout.fillWidth: true
                    Layout.minimumWidth: implicitWidth
                }
                Text {
                    objectName: "rate"
                    text: state.rateText
                    color: Theme.tertiary
                    opacity: 0.85
                    font.pixelSize: card.unit / 1.2
                    horizontalAlignment: Text.AlignRight
                    // On a narrow card the amount stays whole in a slightly smaller size.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(card.unit / 1.5)
                    elide: Text.ElideRight
                    Layout.maximumWidth: implicitWidth
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: card.unit * 0.4

                BookingStatusIndicator {
                    objectName: "statusDot"
                    ticket: card.ticket
                }
                Text {
                    objectName: "status"
                    Layout.fillWidth: true
                    text: state.statusText
                    color: Theme.tertiary
                    font.pixelSize: card.unit / 1.2
                    // A longer word (Swahili's "Imeshikiliwa") stays whole in a slightly
                    // smaller size beside the dates.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(card.unit / 1.5)
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    name: "calendar_today"
                    color: Theme.primaryText
                    size: card.unit
                }
                Text {
                    objectName: "dates"
                    text: state.datesText
                    color: Theme.tertiary
                    font.pixelSize: card.unit / 1.2
                }
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            TicketData.updateTicketData(card.ticket)
            card.opened(card.ticket, card.openForm)
            Navigator.openTicket(card.openForm)
        }
    }
}
