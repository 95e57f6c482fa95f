import QtQuick
import QtQuick.Layouts
import Tesmor

// The payments on a desktop: the heading, then the cards in a masonry of three columns, each
// card as tall as its content.
Item {
    id: root

    required property PaymentsState payments
    required property PayDebt collector
    property bool pushed: false
    property int columns: 3

    objectName: "desktopPayments"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit
        spacing: Theme.unit * 0.8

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
            columns: root.columns
        }
    }
}
