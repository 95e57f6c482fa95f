import QtQuick
import QtQuick.Layouts
import Tesmor

// The QR scanner: the camera's picture in a square, decoded frame by frame; the first code read
// is handed to `search` and the scanner closes. Without a camera it says so and offers to open a
// picture file holding the QR code (a guest's screenshot of the confirmation).
// Not "pragma ComponentBehavior: Bound": Qt 6.4 will not make a bound inline component from a
// Loader inside a popup, so the loaded component reaches no outer id: its loader connects it.
Item {
    id: root
    objectName: "bookingIdScanner"

    signal search(string code)
    signal closeRequested()

    /// The picture file dialog (for tests, which cannot reach a dialog by its name).
    readonly property AppFileDialog pictureDialog: pictureDialog

    readonly property real boxWidth: Math.min((Window.width > 0 ? Window.width : 900) / 1.5, Theme.unit * 36)
    implicitWidth: boxWidth
    implicitHeight: boxWidth + 48

    BookingIdScannerState {
        id: scanner
        objectName: "scannerState"
        app: App
        onSearchRequested: code => root.search(code)
        onCloseRequested: root.closeRequested()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Text {
                Layout.fillWidth: true
                text: qsTr("Scan Booking QR")
                color: Theme.tertiary
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
            CloseButton {
                objectName: "scannerCancel"
                iconSize: Theme.unit * 1.6
                onClicked: root.closeRequested()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.unit
            color: Theme.secondary
            clip: true

            Loader {
                objectName: "cameraView"
                anchors.fill: parent
                active: scanner.cameraAvailable
                sourceComponent: CameraView {}
                onLoaded: scanner.videoSink = (item as CameraView).videoSink
            }

            ColumnLayout {
                objectName: "noCamera"
                visible: !scanner.cameraAvailable
                anchors.centerIn: parent
                width: parent.width - Theme.unit * 2
                spacing: Theme.unit

                MaterialIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "no_photography"
                    color: Theme.tertiary
                    size: Theme.unit * 3
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No camera found")
                    color: Theme.tertiary
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Open a picture that holds the booking's QR code.")
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
                MainButton {
                    objectName: "openPictureButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Theme.unit * 14
                    text: qsTr("Open Picture")
                    iconName: "image"
                    onClicked: pictureDialog.show()
                }
            }
        }
    }

    AppFileDialog {
        id: pictureDialog
        objectName: "pictureDialog"
        title: qsTr("Open a picture with a QR code")
        purpose: qsTr("open a picture")
        currentFolder: FileDialogs.picturesFolder()
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"), qsTr("All files (*)")]
        onAccepted: scanner.openPicture(selectedFile)
    }
}
