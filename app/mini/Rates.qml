import QtQuick
import Tesmor

// The rates mini-app: the facility's rates with their rooms. Inside the desktop account page it
// fills the right-hand area; on a phone it is pushed as a screen of its own with a back arrow.
// Every load makes the page anew from the list: while the request is out the whole area is the
// spinner, and cards, panels and the desktop selection made before are gone.
Rectangle {
    id: root

    property string title: qsTr("Rates")
    /// Pushed as a screen of its own: the forms show a back arrow.
    property bool pushed: false
    property bool begun: false

    objectName: "miniApp_Rates"
    color: Theme.background

    RatesState {
        id: ratesState
        objectName: "ratesState"
        app: App
        onRateUpdateRequested: rate => rateSheet.openFor(rate)
        onAddRateRequested: addRateSheet.open()
        onAddRoomsRequested: rate => addRoomsSheet.openFor(rate)
        onRateOutOfServiceConfirmationRequested: (rate, question) => {
            rateServiceDialog.itemId = rate
            rateServiceDialog.message = question
            rateServiceDialog.open()
        }
    }

    Component.onCompleted: {
        root.begun = true
        ratesState.getRates()
        root.remakePage()
    }

    // The forms are made anew from the list each time a load ends, and dropped while one is out.
    function remakePage() {
        if (root.begun && !ratesState.loading)
            page.setSource("rates/RatesForms.qml", { ratesState: ratesState, pushed: root.pushed })
        else
            page.source = ""
    }
    Connections {
        target: ratesState
        function onLoadingChanged() { root.remakePage() }
    }

    FadingLoader {
        objectName: "ratesLoader"
        anchors.centerIn: parent
        visible: ratesState.loading
    }

    Loader {
        id: page
        objectName: "ratesPage"
        anchors.fill: parent
    }

    // Outside the page: a reload after an update makes the page anew, the sheet stays.
    RateUpdateSheet {
        id: rateSheet
        objectName: "rateUpdateSheet"
        refresh: ratesState
    }
    AddRateSheet {
        id: addRateSheet
        objectName: "addRateSheet"
        refresh: ratesState
    }
    AddRoomsSheet {
        id: addRoomsSheet
        objectName: "addRoomsSheet"
        refresh: ratesState
    }
    ActionConfirmationDialog {
        id: rateServiceDialog
        objectName: "rateServiceDialog"
        confirmText: qsTr("Take Out of Service")
        onConfirmed: rate => ratesState.setRateInService(rate, false)
    }
}
