import QtQuick
import QtQuick.Layouts
import Tesmor

// The phone arrangement of the home page, one column: the express check, the booking data and
// the two upcoming tickets (when the day's counts arrived), and the rate strip at the bottom.
Item {
    id: root
    objectName: "mobileHome"

    required property HomeState home

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit
        spacing: Theme.unit

        ExpressCheck {
            Layout.fillWidth: true
            form: "mobile"
            onSearch: code => root.home.getBooking(code, root.Window.width)
        }
        BookingData {
            Layout.fillWidth: true
            visible: root.home.hasHomeData && !root.home.noRates
            homeData: root.home.homeData
            form: "mobile"
        }
        UpcomingMobile {
            Layout.fillWidth: true
            visible: root.home.hasHomeData
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        NoRatesNote {
            Layout.fillWidth: true
            visible: root.home.noRates
            text: root.home.noRatesText
        }
        RatesWrapperMobile {
            Layout.fillWidth: true
            visible: !root.home.noRates
            rates: root.home.rates
            onRateChosen: rate => root.home.createBooking(rate, root.Window.width)
        }
    }
}
