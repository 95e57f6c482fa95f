import QtQuick
import QtQuick.Layouts
import Tesmor

// The desktop arrangement of the home page: the express check, the upcoming tickets and the
// rate strip on the left; the booking data with the ticket list, and the calendar, on the right.
Item {
    id: root
    objectName: "desktopHome"

    required property HomeState home

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 1.5
        anchors.rightMargin: Theme.unit * 1.5
        anchors.bottomMargin: Theme.unit
        spacing: Theme.unit * 1.5

        ColumnLayout {
            objectName: "homeLeftHalf"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: Theme.unit

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit
                ExpressCheck {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    form: "desktop"
                    onSearch: code => root.home.getBooking(code, root.Window.width)
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }

            UpcomingDesktop {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            NoRatesNote {
                Layout.fillWidth: true
                visible: root.home.noRates
                text: root.home.noRatesText
            }
            RatesWrapperDesktop {
                Layout.fillWidth: true
                visible: !root.home.noRates
                rates: root.home.rates
                onRateChosen: rate => root.home.createBooking(rate, root.Window.width)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: Theme.unit * 1.5

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: Theme.unit

                BookingData {
                    Layout.fillWidth: true
                    visible: root.home.hasHomeData && !root.home.noRates
                    homeData: root.home.homeData
                    form: "desktop"
                }
                DesktopTickets {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }

            CalendarArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }
        }
    }
}
