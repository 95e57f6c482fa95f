import QtQuick
import QtQuick.Layouts
import Tesmor

// The calendar side panel of the desktop pages: the heading, the count and date bar, the month
// card and the bookings of the chosen day.
Item {
    id: root

    CalendarAreaState {
        id: calendar
        app: App
    }

    Component.onCompleted: calendar.start()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.unit * 0.8

        Text {
            text: qsTr("Calendar")
            color: Theme.primaryText
            font.pixelSize: Theme.headingSize
            font.bold: true
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.unit * 2.6
            radius: Theme.unit * 0.5
            color: Theme.secondary
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.unit
                anchors.rightMargin: Theme.unit
                Text {
                    objectName: "bookingCount"
                    text: calendar.countText
                    color: Theme.tertiary
                    font.pixelSize: Theme.bodySize
                }
                Item { Layout.fillWidth: true }
                FadingLoader {
                    visible: calendar.loading
                    size: Theme.unit
                    Layout.preferredWidth: Theme.unit
                    Layout.preferredHeight: Theme.unit
                }
                Text {
                    objectName: "dateLabel"
                    visible: !calendar.loading
                    text: calendar.dateLabel
                    color: Theme.primaryText
                    font.bold: true
                    font.pixelSize: Theme.bodySize
                }
            }
        }

        Calendar {
            Layout.fillWidth: true
            onDateSelected: day => calendar.selectDate(day)
        }

        BookingPanel {
            objectName: "bookingPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            bookings: calendar.bookingModel
            loading: calendar.loading
            mode: "desktop"
        }
    }
}
