import QtQuick
import QtQuick.Layouts
import Tesmor

// The stay choice: a quick single night until the next check-out time, or a range of days.
// Either closes the sheet and reports the choice.
BottomSheet {
    id: sheet

    /// The title above the two choices (the reschedule sheet shows one).
    property string title: ""

    signal quickChosen()
    signal rangeChosen()

    objectName: "stayChoice"

    SheetCard {
        width: parent.width

        ColumnLayout {
            width: parent.width
            spacing: Theme.unit * 0.8

            SheetBar {
                Layout.fillWidth: true
                visible: sheet.title.length > 0
                title: sheet.title
                sheet: sheet
            }
            StayChoiceOption {
                objectName: "quickChoice"
                Layout.fillWidth: true
                title: qsTr("Quick Booking - Single Night")
                subtitle: qsTr("Leave on next check out time")
                onClicked: {
                    sheet.close()
                    sheet.quickChosen()
                }
            }
            StayChoiceOption {
                objectName: "rangeChoice"
                Layout.fillWidth: true
                title: qsTr("Long Stay - Multiple Nights")
                subtitle: qsTr("Select the date range for your stay")
                onClicked: {
                    sheet.close()
                    sheet.rangeChosen()
                }
            }
        }
    }
}
