import QtQuick
import QtQuick.Layouts
import Tesmor

// The booking form, made in the booking sheet for a rate: the guest, the stay, the room, the
// price and the payment split, then "Continue". Everything it shows and sends is decided by
// CreateBookingState; the sheets and dialogs it opens are below the form.
SheetCard {
    id: view

    property var rate: ({})
    property var facility: ({})
    /// "desktop" or "mobile": how the new ticket opens.
    property string form: "desktop"
    /// The sheet holding the form; closed after a booking is made.
    property var sheet: null
    readonly property CreateBookingState bookingState: booking

    objectName: "createBooking"

    // Started once the sheet has handed everything in (the sheet comes last).
    property bool started: false
    onSheetChanged: {
        if (view.sheet && !view.started) {
            view.started = true
            booking.start()
        }
    }

    CreateBookingState {
        id: booking
        objectName: "createBookingState"
        app: App
        rate: view.rate
        facility: view.facility
        form: view.form
        onCloseRequested: if (view.sheet) view.sheet.close()
        onConflictsFound: (bookings) => {
            conflicts.bookings = bookings
            conflicts.open()
        }
        onDatesSelectorRequested: (first, last) => {
            rangePicker.initialFirst = first
            rangePicker.initialLast = last
            rangePicker.open()
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: Theme.unit * 0.8

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Create Booking")
            sheet: view.sheet
        }
        InputField {
            id: phone
            objectName: "phoneField"
            Layout.fillWidth: true
            label: qsTr("Customer Phone Number")
            iconName: "phone"
            text: "255"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            errorText: booking.phoneError
        }
        InputField {
            id: name
            objectName: "nameField"
            Layout.fillWidth: true
            label: qsTr("Customer Full Name")
            iconName: "person"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.6
            InputField {
                id: from
                objectName: "fromField"
                Layout.fillWidth: true
                label: qsTr("From")
                iconName: "location_on"
            }
            InputField {
                id: to
                objectName: "toField"
                Layout.fillWidth: true
                label: qsTr("To")
                iconName: "location_on"
            }
        }
        InputField {
            id: other
            objectName: "otherField"
            Layout.fillWidth: true
            label: qsTr("Other Information")
            iconName: "info"
        }

        StayBox {
            Layout.fillWidth: true
            booking: booking
            onClicked: stayChoice.open()
        }
        RoomBox {
            Layout.fillWidth: true
            booking: booking
            onChangeRoomRequested: changeRoom.open()
            onDiscountRequested: {
                booking.clearDiscountMessage()
                discountSheet.open()
            }
        }
        PaymentOptionPanel {
            Layout.fillWidth: true
            split: booking.paymentOptions
            onSelectRequested: payment.open()
        }

        Item {
            Layout.fillWidth: true
            Layout.topMargin: Theme.unit * 0.4
            implicitHeight: send.implicitHeight

            FadingLoader {
                anchors.centerIn: parent
                visible: booking.bookingLoading
            }
            MainButtonInactive {
                width: parent.width
                visible: !booking.bookingLoading && booking.rooms.length === 0
            }
            MainButton {
                id: send
                objectName: "bookingContinue"
                width: parent.width
                visible: !booking.bookingLoading && booking.rooms.length > 0
                text: qsTr("Continue")
                iconName: "arrow_forward"
                onClicked: booking.sendBooking(phone.text, name.text, from.text, to.text, other.text)
            }
        }
    }

    StayChoiceSheet {
        id: stayChoice
        onQuickChosen: booking.nextCheckOutTime()
        onRangeChosen: booking.showDatesSelector()
    }
    DiscountSheet {
        id: discountSheet
        booking: booking
    }
    PaymentOptions {
        id: payment
        mode: "new booking"
        total: booking.cost
        onSubmitted: (split) => booking.addToPaymentOptions(split)
    }
    ChangeRoom {
        id: changeRoom
        rate: booking.rate
        rooms: booking.rooms
        onChosen: (room) => {
            booking.toChangeRoom(room)
            changeRoom.close()
        }
    }
    CalenderRoomBooked {
        id: conflicts
    }
    DateRangePicker {
        id: rangePicker
        objectName: "stayRangePicker"
        firstDate: new Date()
        lastDate: CalendarDays.lastPickableMidnight()
        onRangePicked: (first, last) => booking.calculateStayRange(first, last)
    }
}
