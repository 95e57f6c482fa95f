import QtQuick
import Tesmor

// The sign-in screen: one state shared by its three forms.
Item {
    id: root

    AuthenticationState {
        id: loginState
        app: App
    }

    function resetPassword() {
        resetSheet.open()
    }

    ResponsiveLayout {
        anchors.fill: parent
        mobile: Component { MobileAuthentication { login: loginState; onResetRequested: root.resetPassword() } }
        tablet: Component { TabletAuthentication { login: loginState; onResetRequested: root.resetPassword() } }
        desktop: Component { DesktopAuthentication { login: loginState; onResetRequested: root.resetPassword() } }
    }

    BottomSheet {
        id: resetSheet
        implicitHeight: resetLoader.implicitHeight
        // Built while open only: closing the sheet discards what was typed.
        Loader {
            id: resetLoader
            width: resetSheet.width
            active: resetSheet.visible
            sourceComponent: ResetPassword {
                onCloseRequested: resetSheet.close()
            }
        }
    }
}
