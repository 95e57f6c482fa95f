import QtQuick
import Tesmor

// The account page: who is signed in, the facility, the mini-app launcher, password change and
// sign-out. A spinner covers the page while the facility is requested.
Item {
    id: root

    AccountState {
        id: accountState
        app: App
        onChangePasswordRequested: changeSheet.open()
        onEditFacilityRequested: facilitySheet.open()
    }

    Component.onCompleted: accountState.getData()

    FadingLoader {
        anchors.centerIn: parent
        visible: accountState.loading
    }

    ResponsiveLayout {
        anchors.fill: parent
        visible: !accountState.loading
        formProperties: ({ account: accountState })
        mobile: Component { MobileAccount {} }
        // The tablet has no arrangement of its own: the phone's single column fits it.
        tablet: Component { TabletAccount {} }
        desktop: Component { DesktopAccount {} }
    }

    EditFacilitySheet {
        id: facilitySheet
        objectName: "editFacilitySheet"
        account: accountState
    }

    ChangePasswordSheet {
        id: changeSheet
        employee: accountState.employee
    }
}
