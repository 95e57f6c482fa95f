import QtQuick
import QtQuick.Layouts
import Tesmor

// The body of the tabbed forms: the page of the current tab, built while it is shown.
StackLayout {
    id: root

    Repeater {
        model: 3
        Loader {
            required property int index
            active: root.currentIndex === index
            sourceComponent: index === 1 ? reportPage : index === 2 ? accountPage : homePage
        }
    }

    Component { id: homePage; Home {} }
    Component { id: reportPage; Report {} }
    Component { id: accountPage; Account {} }
}
