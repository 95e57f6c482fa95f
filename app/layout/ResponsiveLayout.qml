import QtQuick
import Tesmor

// Shows one of three forms of a screen by the width it gets; a resize across a breakpoint
// switches the form at once. The screen's state lives outside the forms, so it survives the
// switch; `formProperties` (for example { login: loginState }) is handed to each form as it is
// made, which also fills its required properties.
Item {
    id: root

    property Component mobile
    property Component tablet
    property Component desktop
    property var formProperties: ({})
    readonly property string form: LayoutChooser.form(width)
    property Item item: null

    function rebuild() {
        if (item)
            item.destroy()
        item = null
        const component = form === "mobile" ? mobile : form === "tablet" ? tablet : desktop
        if (!component)
            return
        const properties = Object.assign({}, formProperties)
        item = component.createObject(root, properties)
        if (item)
            item.anchors.fill = root
        else
            console.warn("The " + form + " form could not be made: " + component.errorString())
    }

    onFormChanged: if (completed) rebuild()
    property bool completed: false
    Component.onCompleted: {
        completed = true
        rebuild()
    }
}
