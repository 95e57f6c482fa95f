pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tesmor

// The rates mini-app on a phone: an app bar, one tab per rate (its name and price) and, under
// it, a swipeable page per rate with the rate's card.
ColumnLayout {
    id: ratesForm
    objectName: "mobileRates"

    required property RatesState ratesState
    property bool pushed: false

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: Theme.unit * 0.5
        spacing: Theme.unit * 0.5
        IconButton {
            objectName: "backButton"
            visible: ratesForm.pushed
            iconName: "arrow_back"
            Accessible.name: qsTr("Back")
            onClicked: Navigator.pop()
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Rates")
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.bold: true
        }
        IconTextButton {
            objectName: "addRateHeaderButton"
            text: qsTr("Add Rate")
            iconName: "add"
            onClicked: ratesForm.ratesState.addRate()
        }
    }

    EmptyRates {
        Layout.fillWidth: true
        Layout.margins: Theme.unit * 2
        visible: ratesForm.ratesState.empty
        ratesState: ratesForm.ratesState
    }

    Item {
        Layout.fillHeight: true
        visible: ratesForm.ratesState.empty
    }

    TabBar {
        id: tabs
        objectName: "rateTabs"
        Layout.fillWidth: true
        visible: !ratesForm.ratesState.empty
        currentIndex: pages.currentIndex
        Material.background: Theme.background

        Repeater {
            model: ratesForm.ratesState.rates
            TabButton {
                id: tab
                required property var modelData
                width: Math.max(implicitWidth, ratesForm.width / Math.max(1, tabs.count))
                RateInfoCardState {
                    id: tabState
                    rate: tab.modelData
                }
                contentItem: Column {
                    spacing: 2
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tabState.tabTitle
                        color: tab.checked ? Theme.primaryText : Theme.tertiary
                        font.pixelSize: Theme.smallSize
                        font.weight: Font.DemiBold
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tabState.tabPrice
                        color: tab.checked ? Theme.primaryText : Theme.tertiary
                        font.pixelSize: Theme.tinySize
                    }
                }
            }
        }
    }

    SwipeView {
        id: pages
        objectName: "ratePages"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !ratesForm.ratesState.empty
        currentIndex: tabs.currentIndex
        clip: true

        Repeater {
            model: ratesForm.ratesState.rates
            Flickable {
                id: ratePage
                required property var modelData
                contentWidth: width
                contentHeight: rateCard.implicitHeight + 2 * Theme.unit
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                RateInfoCard {
                    id: rateCard
                    x: Theme.unit
                    y: Theme.unit
                    width: ratePage.width - 2 * Theme.unit
                    rate: ratePage.modelData
                    form: "mobile"
                    ratesState: ratesForm.ratesState
                }
            }
        }
    }
}
