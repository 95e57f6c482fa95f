import QtQuick
import Tesmor

// The body of the tabbed forms: the page of the current tab, built while it is shown.
Loader {
    id: root

    property int currentIndex: 0

    sourceComponent: currentIndex === 1 ? reportPage : currentIndex === 2 ? accountPage : homePage

    Component { id: homePage; Home {} }
    Component { id: reportPage; Report {} }
    Component { id: accountPage; Account {} }
}
