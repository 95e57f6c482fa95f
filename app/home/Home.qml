import QtQuick
import Tesmor

// The home page: the express check, the day's room counts, the upcoming tickets, the ticket
// list with the calendar (desktop) and the rate cards. Its three requests go out together; the
// page is a loader until the first answer and redraws as each arrives.
Item {
    id: page

    /// The booking form a rate card opens, made in the booking sheet with the properties
    /// rate, facility, form and sheet. Until it is set, the sheet holds an empty place.
    property Component bookingFormComponent: null

    HomeState {
        id: home
        objectName: "homeState"
        app: App
        onBookingFormRequested: (rate, facility, form) => bookingSheet.openFor(rate, facility, form)
    }

    Component.onCompleted: home.start()

    FadingLoader {
        objectName: "homeLoader"
        anchors.centerIn: parent
        visible: home.loading
    }

    ResponsiveLayout {
        id: forms
        objectName: "homeForms"
        anchors.fill: parent
        visible: !home.loading
        formProperties: ({ home: home })
        mobile: Component { MobileHome {} }
        tablet: Component { TabletHome {} }
        desktop: Component { DesktopHome {} }
    }

    BookingSheet {
        id: bookingSheet
        objectName: "bookingSheet"
        formComponent: page.bookingFormComponent
    }
}
