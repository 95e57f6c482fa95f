import QtQuick
import Tesmor

// The account page: who is signed in, the facility, the mini-app launcher, password change and
// sign-out. A spinner covers the page while the facility is requested.
Item {
    id: root

    AccountState {
        id: account
        app: App
    }

    Component.onCompleted: account.getData()

    FadingLoader {
        anchors.centerIn: parent
        visible: account.loading
    }

    ResponsiveLayout {
        anchors.fill: parent
        visible: !account.loading
        mobile: Component { MobileAccount { account: account; onChangePasswordRequested: changeSheet.open() } }
        // The tablet has no arrangement of its own: the phone's single column fits it.
        tablet: Component { TabletAccount { account: account; onChangePasswordRequested: changeSheet.open() } }
        desktop: Component { DesktopAccount { account: account; onChangePasswordRequested: changeSheet.open() } }
    }

    BottomSheet {
        id: changeSheet
        implicitHeight: changeLoader.implicitHeight
        Loader {
            id: changeLoader
            width: changeSheet.width
            active: changeSheet.visible
            sourceComponent: ChangePassword {
                employee: account.employee
                onCloseRequested: changeSheet.close()
            }
        }
    }
}
