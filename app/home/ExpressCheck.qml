import QtQuick
import QtQuick.Layouts
import Tesmor

// The express check panel: the QR icon that opens the scanner, and the five boxes of the typed
// search. A scanned code is handed to `search`.
// Not "pragma ComponentBehavior: Bound": Qt 6.4 will not make a bound inline component from a
// Loader inside a popup, so the loaded component reaches no outer id: its loader connects it.
Rectangle {
    id: root

    /// "desktop" or "mobile": how a found ticket opens.
    property string form: "desktop"

    signal search(string code)

    implicitHeight: Theme.unit * 4.6
    implicitWidth: row.implicitWidth + Theme.unit * 2
    radius: Theme.unit
    color: Theme.secondary

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.unit
        anchors.rightMargin: Theme.unit
        spacing: Theme.unit

        IconButton {
            objectName: "qrButton"
            iconName: "qr_code_scanner"
            iconColor: Theme.primaryText
            iconSize: Theme.unit * 2.5
            Accessible.name: qsTr("Scan Booking QR")
            onClicked: scannerDialog.open()
        }

        IdChecker {
            Layout.fillWidth: true
            form: root.form
        }
    }

    AnimatedDialog {
        id: scannerDialog
        objectName: "scannerDialog"
        padding: Theme.unit * 0.8
        // Left of centre and above the middle of the window.
        x: parent ? (parent.width - width) / 2 * (1 - 0.5) : 0
        y: parent ? Math.max(Theme.unit, (parent.height - height) / 2 * (1 - 0.4)) : 0
        onAboutToShow: scanner.active = true
        onClosed: scanner.active = false
        // The scanner (and the camera behind it) is compiled when first opened; the spinner
        // keeps the dialog's room meanwhile.
        Item {
            implicitWidth: scanner.item ? scanner.implicitWidth : Theme.unit * 6
            implicitHeight: scanner.item ? scanner.implicitHeight : Theme.unit * 6
            Loader {
                id: scanner
                active: false
                asynchronous: true
                source: "BookingIdScanner.qml"
            }
            FadingLoader {
                objectName: "scannerLoader"
                anchors.centerIn: parent
                visible: scanner.status === Loader.Loading
            }
        }
        Connections {
            target: scanner.item
            ignoreUnknownSignals: true
            function onSearch(code: string) {
                root.search(code)
            }
            function onCloseRequested() {
                scannerDialog.close()
            }
        }
    }
}
