pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The booking's activities, fetched once when the area is first shown: the spinner while
// loading, then the heading and one line pair per activity.
ColumnLayout {
    id: root

    /// The booking's "id"; read once, when the area is first shown.
    property var bookingId

    spacing: Theme.unit * 0.5

    ActivitiesState {
        id: activities
        app: App
    }

    Component.onCompleted: activities.getActivities(root.bookingId)

    FadingLoader {
        Layout.alignment: Qt.AlignHCenter
        visible: activities.loading
    }

    SectionHeading {
        visible: !activities.loading
        text: qsTr("Activities")
    }

    Repeater {
        model: activities.loading ? [] : activities.activities

        ColumnLayout {
            id: tile
            required property var modelData
            Layout.fillWidth: true
            spacing: Theme.unit * 0.1

            Text { Layout.fillWidth: true; text: tile.modelData.activity; color: Theme.tertiary; font.pixelSize: Theme.smallSize; wrapMode: Text.Wrap }
            RowLayout {
                Layout.fillWidth: true
                Text { Layout.fillWidth: true; text: tile.modelData.whenText; color: Theme.greyText; font.pixelSize: Theme.tinySize }
                Text { text: tile.modelData.employeeName; color: Theme.greyText; font.pixelSize: Theme.tinySize }
            }
        }
    }
}
