import QtQuick
import QtQuick.Layouts
import Tesmor

// The splash's content: three bands of equal height, an empty one, the logo and the spinner
// (or, after a check that could not reach the server, the "Try again" button). A drawn title
// bar lies over the top band, since the frameless window has no other way to be moved or
// closed here.
Rectangle {
    id: root

    required property SplashState splash
    property real logoWidth: width / 4 / 1.8

    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item { Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredHeight: 1 }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
            Image {
                anchors.centerIn: parent
                width: root.logoWidth
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/logo.png"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
            FadingLoader {
                anchors.centerIn: parent
                visible: !root.splash.canRetry
                color: Theme.primary
            }
            TryAgainPanel {
                anchors.centerIn: parent
                visible: root.splash.canRetry
                text: root.splash.retryText
                onClicked: root.splash.checkEmployee()
            }
        }
    }

    WindowTitleBar {
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }
}
