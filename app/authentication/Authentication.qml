import QtQuick
import Tesmor

// The sign-in screen: one state shared by its three forms.
Item {
    id: root

    AuthenticationState {
        id: loginState
        app: App
        onResetPasswordRequested: resetSheet.open()
    }

    ResponsiveLayout {
        anchors.fill: parent
        formProperties: ({ login: loginState })
        mobile: Component { MobileAuthentication {} }
        tablet: Component { TabletAuthentication {} }
        desktop: Component { DesktopAuthentication {} }
    }

    ResetPasswordSheet {
        id: resetSheet
    }
}
