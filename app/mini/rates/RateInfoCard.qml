pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The card of one rate: its name and price with "Update", a divider, and one room card per room.
// "Manage" of a room selects it in the desktop form, or pushes its room page in any other form.
Rectangle {
    id: card

    property var rate: ({})
    /// "desktop" or "mobile".
    property string form: "desktop"
    property RatesState ratesState: null
    /// The desktop form's selection; null in the phone's form.
    property DesktopRateState desktopRate: null

    implicitHeight: column.implicitHeight + 2 * Theme.unit
    radius: Theme.unit
    color: Theme.secondary

    RateInfoCardState {
        id: cardState
        rate: card.rate
    }

    function manage(room) {
        if (card.form === "desktop") {
            if (card.desktopRate)
                card.desktopRate.selectRoom(cardState.rate, room)
        } else {
            Navigator.push("Room", { room: room, rate: cardState.rate, ratesState: card.ratesState })
        }
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.unit }
        spacing: Theme.unit * 0.6

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.5
            Text {
                objectName: "rateHeader"
                Layout.fillWidth: true
                text: cardState.headerText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            IconTextButton {
                objectName: "rateUpdateButton"
                text: qsTr("Update")
                iconName: "edit"
                onClicked: if (card.ratesState) card.ratesState.updateRate(cardState.rate)
            }
        }

        // A rate out of service says so; its rooms are offered for no new stay.
        Rectangle {
            objectName: "rateOutOfService"
            visible: !cardState.active
            Layout.preferredWidth: outOfServiceText.implicitWidth + Theme.unit
            Layout.preferredHeight: outOfServiceText.implicitHeight + Theme.unit * 0.4
            radius: height / 2
            color: Theme.alpha(Theme.red, 0.18)
            Text {
                id: outOfServiceText
                anchors.centerIn: parent
                text: qsTr("Out of Service")
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                font.weight: Font.DemiBold
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.3
            IconTextButton {
                objectName: "rateAddRoomsButton"
                text: qsTr("Add Rooms")
                iconName: "add"
                onClicked: if (card.ratesState) card.ratesState.addRooms(cardState.rate)
            }
            IconTextButton {
                objectName: "rateServiceButton"
                text: cardState.serviceActionText
                iconName: cardState.active ? "block" : "restart_alt"
                onClicked: if (card.ratesState) card.ratesState.changeRateService(cardState.rate)
            }
        }

        PictureStrip {
            Layout.fillWidth: true
            target: "rate"
            targetId: cardState.rateId
            images: cardState.pictures
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.alpha(Theme.tertiary, 0.25)
        }

        // A rate's rooms are few (a floor or two); the card shows them all.
        Repeater {
            model: cardState.rooms
            RoomCard {
                required property var modelData
                Layout.fillWidth: true
                entry: modelData
                onManageClicked: card.manage(modelData.record)
            }
        }
    }
}
