import QtQuick
import QtQuick.Layouts
import Tesmor

// The reschedule sheet: the new stay (a tap chooses the quick night or a range of days), the
// free room of the booking's rate it moves to (another through "Change Room") and "Continue",
// offered once a room is selected. The bookings in the way are shown over the open sheet.
SheetCard {
    id: root

    /// The booking to move (the ticket in focus when the sheet opened).
    property var ticket: ({})
    /// The sheet to close after the reschedule.
    property var sheet: null
    readonly property RescheduleBookingState state: rescheduleState

    objectName: "rescheduleBooking"
    width: parent ? parent.width : implicitWidth

    RescheduleBookingState {
        id: rescheduleState
        app: App
        ticket: root.ticket
        onCloseRequested: {
            if (root.sheet)
                root.sheet.close()
        }
        onConflictsFound: bookings => {
            conflicts.bookings = bookings
            conflicts.open()
        }
    }

    /// Called by the sheet once `ticket` is set: the quick single night and its rooms.
    function begin() {
        rescheduleState.start()
    }

    ColumnLayout {
        width: root.width - 2 * root.padding
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Reschedule Booking")
            sheet: root.sheet
        }

        RescheduleStayBox {
            objectName: "rescheduleStayBox"
            Layout.fillWidth: true
            rescheduleState: rescheduleState
            onTapped: stayChoice.open()
        }

        RescheduleRoomBox {
            Layout.fillWidth: true
            rescheduleState: rescheduleState
            onChangeRoomRequested: changeRoom.open()
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: continueButton.implicitHeight

            MainButton {
                id: continueButton
                objectName: "rescheduleContinue"
                width: parent.width
                visible: !rescheduleState.sending && rescheduleState.canContinue
                text: qsTr("Continue")
                onClicked: rescheduleState.reschedule()
            }
            MainButtonInactive {
                objectName: "rescheduleInactive"
                width: parent.width
                visible: !rescheduleState.sending && !rescheduleState.canContinue
            }
            FadingLoader {
                anchors.centerIn: parent
                visible: rescheduleState.sending
            }
        }
    }

    StayChoiceSheet {
        id: stayChoice
        title: qsTr("Select Stay Range")
        onQuickChosen: rescheduleState.quickSingleNight()
        onRangeChosen: rangePicker.open()
    }

    DateRangePicker {
        id: rangePicker
        firstDate: new Date()
        lastDate: CalendarDays.lastPickableMidnight()
        initialFirst: rescheduleState.rangeFirst
        initialLast: rescheduleState.rangeLast
        onRangePicked: (first, last) => rescheduleState.pickRange(first, last)
        onCanceled: rescheduleState.rangeDismissed()
    }

    ChangeRoom {
        id: changeRoom
        rate: rescheduleState.rate
        rooms: rescheduleState.rooms
        onChosen: room => {
            rescheduleState.chooseRoom(room)
            changeRoom.close()
        }
    }

    CalenderRoomBooked {
        id: conflicts
    }
}
