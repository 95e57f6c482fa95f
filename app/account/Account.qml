import QtQuick
import Tesmor

// The account page: who is signed in, the facility, the mini-app launcher, password change and
// sign-out. A spinner covers the page while the facility is requested.
Item {
    id: root

    AccountState {
        id: accountState
        app: App
    }

    Component.onCompleted: accountState.getData()

    FadingLoader {
        anchors.centerIn: parent
        visible: accountState.loading
    }

    ResponsiveLayout {
        anchors.fill: parent
        visible: !accountState.loading
        mobile: Component { MobileAccount { account: accountState; onChangePasswordRequested: changeSheet.open() } }
        // The tablet has no arrangement of its own: the phone's single column fits it.
        tablet: Component { TabletAccount { account: accountState; onChangePasswordRequested: changeSheet.open() } }
        desktop: Component { DesktopAccount { account: accountState; onChangePasswordRequested: changeSheet.open() } }
    }

    BottomSheet {
        id: changeSheet
        implicitHeight: changeLoader.implicitHeight
        Loader {
            id: changeLoader
            width: changeSheet.width
            active: changeSheet.visible
            sourceComponent: ChangePassword {
                employee: accountState.employee
                onCloseRequested: changeSheet.close()
            }
        }
    }
}
