import QtQuick
import Tesmor

// The payments mini-app: the bookings the server lists for the signed-in employee with their
// charges, fetched once per opening; a pending charge is collected in the collection sheet.
// Inside the account page on a desktop; pushed as a screen of its own (back arrow) on a phone.
Rectangle {
    id: root

    property bool pushed: false
    readonly property PaymentsState paymentsState: payments

    objectName: "miniApp_Payments"
    color: Theme.background

    PaymentsState {
        id: payments
        objectName: "paymentsState"
        app: App
    }
    Component.onCompleted: payments.getData()

    FadingLoader {
        anchors.centerIn: parent
        visible: payments.loading
    }

    ResponsiveLayout {
        anchors.fill: parent
        visible: !payments.loading
        formProperties: ({ payments: payments, pushed: root.pushed, collector: collector })
        mobile: Component { MobilePayments {} }
        tablet: Component { TabletPayments {} }
        desktop: Component { DesktopPayments {} }
    }

    PayDebt {
        id: collector
        onCollected: (index, entry) => payments.refresh(index, entry)
    }
}
