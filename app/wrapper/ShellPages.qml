import QtQuick
import Tesmor

// The body of the tabbed forms: the pages side by side, sliding to the current tab. A page is
// built while any part of it is on screen (the one shown, and those passed while sliding) and
// dropped once it has slid out of view.
Item {
    id: root

    property int currentIndex: 0
    /// The page position shown at the left edge: follows `currentIndex`, gliding between them.
    property real position: currentIndex
    /// True while the pages are sliding.
    readonly property bool sliding: position !== currentIndex

    clip: true

    Behavior on position {
        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
    }

    component PageSlot: Loader {
        property int page
        property real position
        objectName: "shellPage" + page
        x: (page - position) * width
        active: Math.abs(page - position) < 1
        visible: active
    }

    PageSlot {
        page: 0
        position: root.position
        width: root.width
        height: root.height
        sourceComponent: Home {
            bookingFormComponent: Component { CreateBooking {} }
        }
    }
    // The report (with its charts) is compiled when first shown, while the spinner turns.
    PageSlot {
        id: reportSlot
        page: 1
        position: root.position
        width: root.width
        height: root.height
        asynchronous: true
        source: "../report/Report.qml"
    }
    FadingLoader {
        objectName: "reportPageLoader"
        x: reportSlot.x + (reportSlot.width - width) / 2
        y: (root.height - height) / 2
        visible: reportSlot.status === Loader.Loading
    }
    PageSlot {
        page: 2
        position: root.position
        width: root.width
        height: root.height
        sourceComponent: Account {}
    }
}
