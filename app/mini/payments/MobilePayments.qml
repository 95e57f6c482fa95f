import QtQuick
import QtQuick.Layouts
import Tesmor

// The payments on a phone: the bar "Payments", then the cards one under another.
Item {
    id: root

    required property PaymentsState payments
    required property PayDebt collector
    property bool pushed: false

    objectName: "mobilePayments"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.6

        MiniAppBar {
            Layout.fillWidth: true
            title: qsTr("Payments")
            pushed: root.pushed
            // The list as the server has it now: after a charge collected elsewhere (a refused
            // collection says "Refresh the list to see it.").
            MiniAppAction {
                objectName: "refreshPayments"
                text: qsTr("Refresh")
                iconName: "refresh"
                onClicked: root.payments.getBookings()
            }
        }
        PaymentMasonry {
            Layout.fillWidth: true
            Layout.fillHeight: true
            payments: root.payments
            collector: root.collector
            columns: 1
        }
    }
}
