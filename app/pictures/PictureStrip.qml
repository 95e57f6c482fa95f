pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The pictures of a rate, a room or the facility: a small strip of thumbnails, each with a
// remove button, "Add Picture" (a file dialog) and, while there is none, a placeholder.
ColumnLayout {
    id: strip

    /// "rate", "room" or "facility".
    property string target
    property var targetId
    /// The record's "images".
    property var images: []
    /// Whether the strip offers adding and removing (the owner and managers).
    property bool editable: true

    /// A picture was added or removed.
    signal changed()

    objectName: "pictureStrip_" + target
    spacing: Theme.unit * 0.4

    PictureStripState {
        id: pictureState
        objectName: "pictureStripState"
        app: App
        target: strip.target
        targetId: strip.targetId
        images: strip.images
        onChanged: strip.changed()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.unit * 0.5
        Text {
            Layout.fillWidth: true
            text: qsTr("Pictures")
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
        FadingLoader {
            Layout.preferredWidth: Theme.unit * 1.6
            Layout.preferredHeight: Theme.unit * 1.6
            visible: pictureState.busy
        }
        IconTextButton {
            objectName: "addPictureButton"
            visible: strip.editable
            enabled: !pictureState.busy
            text: qsTr("Add Picture")
            iconName: "add_photo_alternate"
            onClicked: pictureDialog.show()
        }
    }

    // Where there is no picture yet: a framed box in the palette's colours.
    Rectangle {
        objectName: "picturePlaceholder"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.unit * 4
        visible: pictureState.pictures.length === 0
        radius: Theme.unit * 0.5
        color: Theme.imageLoading
        border.width: 1
        border.color: Theme.alpha(Theme.tertiary, 0.25)
        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.unit * 0.5
            MaterialIcon { name: "image"; color: Theme.tertiary; size: Theme.unit * 1.4 }
            Text {
                text: qsTr("No pictures yet")
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
    }

    ListView {
        objectName: "pictureList"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.unit * 4
        visible: pictureState.pictures.length > 0
        orientation: ListView.Horizontal
        spacing: Theme.unit * 0.5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: pictureState.pictures
        delegate: NetworkImage {
            id: thumbnail
            required property var modelData
            width: Theme.unit * 5.4
            height: Theme.unit * 4
            radius: Theme.unit * 0.5
            source: modelData.thumbnail
            IconButton {
                objectName: "removePictureButton"
                anchors.top: parent.top
                anchors.right: parent.right
                visible: strip.editable
                iconName: "close"
                iconSize: Theme.unit * 0.9
                iconColor: Theme.primaryContent
                Accessible.name: qsTr("Remove the picture")
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.alpha(Theme.primary, 0.75)
                }
                onClicked: pictureState.removePicture(thumbnail.modelData.id)
            }
        }
    }

    AppFileDialog {
        id: pictureDialog
        objectName: "pictureDialog"
        title: qsTr("Choose a picture")
        purpose: qsTr("choose a picture")
        currentFolder: FileDialogs.picturesFolder()
        nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"), qsTr("All files (*)")]
        onAccepted: pictureState.addPicture(selectedFile)
    }
}
