pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tesmor

// The payments cards in `columns` independent columns (a masonry: each card as tall as it needs)
// that scroll together. Entry i goes to column i % columns, so the list order reads across the
// rows. Each column is a ListView that makes only the cards in sight; the wheel, a touch drag
// and the scroll bar move all of them at once.
Item {
    id: root

    required property PaymentsState payments
    required property PayDebt collector
    property int columns: 3
    readonly property real gap: Theme.unit * 0.8
    /// How far the columns are scrolled.
    property real scrollY: 0
    /// The tallest column's height.
    property real contentHeight: 0
    readonly property real maxScroll: Math.max(0, contentHeight - height)

    objectName: "paymentMasonry"
    clip: true

    function scrollTo(y) {
        root.scrollY = Math.max(0, Math.min(y, root.maxScroll))
    }
    function measure() {
        let tallest = 0
        for (let i = 0; i < columnRepeater.count; ++i) {
            const list = columnRepeater.itemAt(i)
            if (list)
                tallest = Math.max(tallest, list.contentHeight)
        }
        root.contentHeight = tallest
        root.scrollTo(root.scrollY)
    }
    onScrollYChanged: applyScroll()
    onHeightChanged: measure()
    function applyScroll() {
        for (let i = 0; i < columnRepeater.count; ++i) {
            const list = columnRepeater.itemAt(i)
            if (list)
                list.contentY = list.originY + Math.min(root.scrollY, Math.max(0, list.contentHeight - list.height))
        }
    }

    Row {
        anchors.fill: parent
        spacing: root.gap

        Repeater {
            id: columnRepeater
            // A handful of columns; the cards inside each are made by its ListView.
            model: root.columns

            ListView {
                id: list
                required property int index
                objectName: "paymentColumn" + index
                width: (root.width - (root.columns - 1) * root.gap) / root.columns
                height: root.height
                interactive: false
                spacing: root.gap
                model: root.payments.columnModel(list.index, root.columns)
                delegate: PaymentInfoCard {
                    required property var entry
                    required property int entryIndex
                    objectName: "paymentCard_" + entryIndex
                    width: ListView.view ? ListView.view.width : 0
                    cardEntry: entry
                    onCollectRequested: (record) => root.collector.openFor(record, entryIndex)
                }
                onContentHeightChanged: root.measure()
                Component.onCompleted: root.measure()
            }
        }
    }

    Text {
        objectName: "noPayments"
        anchors.centerIn: parent
        visible: root.payments.count === 0
        text: qsTr("No payments to show.")
        color: Theme.greyText
        font.pixelSize: Theme.bodySize
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => root.scrollTo(root.scrollY - (event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y))
    }
    DragHandler {
        id: drag
        target: null
        acceptedDevices: PointerDevice.TouchScreen
        xAxis.enabled: false
        property real startY: 0
        onActiveChanged: if (active) startY = root.scrollY
        onTranslationChanged: if (active) root.scrollTo(startY - translation.y)
    }

    // Over the cards' right edge: it is thin except while used.
    ScrollBar {
        id: scrollBar
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        orientation: Qt.Vertical
        visible: root.maxScroll > 0
        size: root.contentHeight > 0 ? Math.min(1, root.height / root.contentHeight) : 1
        position: root.contentHeight > 0 ? root.scrollY / root.contentHeight : 0
        onPositionChanged: if (pressed) root.scrollTo(position * root.contentHeight)
    }
}
