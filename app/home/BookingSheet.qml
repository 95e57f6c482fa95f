import QtQuick
import Tesmor

// The bottom sheet a booking starts in: it makes `formComponent` (the booking form) for a rate
// when it opens and drops it when it closes. Without a form component it holds an empty place.
BottomSheet {
    id: sheet

    property Component formComponent: null
    property var rate: ({})
    property var facility: ({})
    property string form: "desktop"

    function openFor(rate, facility, form) {
        sheet.rate = rate
        sheet.facility = facility
        sheet.form = form
        sheet.open()
    }

    onAboutToShow: {
        if (sheet.formComponent)
            content.sourceComponent = sheet.formComponent
        else
            content.sourceComponent = placeholder
    }
    onClosed: content.sourceComponent = null

    Loader {
        id: content
        objectName: "bookingFormLoader"
        width: parent.width
        onLoaded: {
            if ("rate" in item) item.rate = sheet.rate
            if ("facility" in item) item.facility = sheet.facility
            if ("form" in item) item.form = sheet.form
            if ("sheet" in item) item.sheet = sheet
        }
    }

    Component {
        id: placeholder
        SheetCard {
            objectName: "bookingPlaceholder"
            SheetBar {
                width: parent.width
                title: qsTr("New Booking")
                sheet: sheet
            }
        }
    }
}
