pragma Singleton
import QtQuick
import Tesmor

// The colour roles, sizes and icon font of the whole application.
//
// The root window applies the theme to the Material style and tells it its height:
//     Material.theme: Theme.dark ? Material.Dark : Material.Light
//     Material.primary: Theme.primary; Material.accent: Theme.primary
//     Material.background: Theme.background; Material.foreground: Theme.tertiary
//     onHeightChanged / Component.onCompleted: Theme.viewHeight = height
// The colour "on" a role (text and icons drawn over it) is named <role>Content, because QML
// reads a property called onPrimary as a signal handler.
// Every colour role blends between the light and dark sets, so a change of the system
// setting fades the whole window over 200 ms instead of flashing.
QtObject {
    id: theme

    /// Follows the operating system (see SystemAppearance).
    readonly property bool dark: SystemAppearance.dark

    /// Height the size unit derives from: the window height, set by the root window.
    property real viewHeight: 900
    /// One sixtieth of the view height: body text, gaps and radii are multiples of it.
    readonly property real unit: Math.max(1, viewHeight / 60)
    readonly property real bodySize: unit
    readonly property real headingSize: unit * 1.2
    readonly property real smallSize: unit / 1.2
    readonly property real tinySize: unit / 1.5

    component Palette: QtObject {
        property color primary
        property color primaryContent
        property color secondary
        property color secondaryContent
        property color tertiary
        property color error
        property color errorContent
        property color surface
        property color surfaceContent
        property color background
        property color backgroundContent
    }
    component ButtonColors: QtObject {
        property color icon
        property color iconHover
        property color backgroundHover
        property color background
    }

    readonly property Palette lightColors: Palette {
        primary: "#2196F3"
        primaryContent: "#FFFFFF"
        secondary: "#D5D4D4"
        secondaryContent: "#000000"
        tertiary: "#262626"
        error: "#B00020"
        errorContent: "#FFFFFF"
        surface: "#FFFFFF"
        surfaceContent: "#000000"
        background: "#F3F3F3"
        backgroundContent: "#000000"
    }
    readonly property Palette darkColors: Palette {
        primary: "#2196F3"
        primaryContent: "#000000"
        secondary: "#262626"
        secondaryContent: "#000000"
        tertiary: "#DFDFDF"
        error: "#CF6679"
        errorContent: "#000000"
        surface: "#DFDFDF"
        surfaceContent: "#FFFFFF"
        background: "#454545"
        backgroundContent: "#FFFFFF"
    }

    /// 0 for the light set, 1 for the dark set; animated on a change of `dark`.
    property real darkness: 0

    readonly property color primary: blend(lightColors.primary, darkColors.primary, darkness)
    readonly property color primaryContent: blend(lightColors.primaryContent, darkColors.primaryContent, darkness)
    readonly property color secondary: blend(lightColors.secondary, darkColors.secondary, darkness)
    readonly property color secondaryContent: blend(lightColors.secondaryContent, darkColors.secondaryContent, darkness)
    readonly property color tertiary: blend(lightColors.tertiary, darkColors.tertiary, darkness)
    readonly property color error: blend(lightColors.error, darkColors.error, darkness)
    readonly property color errorContent: blend(lightColors.errorContent, darkColors.errorContent, darkness)
    readonly property color surface: blend(lightColors.surface, darkColors.surface, darkness)
    readonly property color surfaceContent: blend(lightColors.surfaceContent, darkColors.surfaceContent, darkness)
    readonly property color background: blend(lightColors.background, darkColors.background, darkness)
    readonly property color backgroundContent: blend(lightColors.backgroundContent, darkColors.backgroundContent, darkness)

    // Fixed colours with a meaning of their own.
    readonly property color red: "#FF0000"
    readonly property color orange: "#FF5900"
    readonly property color deepOrange: "#FF5722"
    readonly property color grey: "#9E9E9E"
    readonly property color darkGrey: "#5D5D5D"
    readonly property color spinner: "#0094F9"
    readonly property color imageLoading: dark ? "#5A5A5A" : "#C8C8C8"
    readonly property color imageError: "#FFCDD2"

    /// Title-bar buttons: minimize and maximize.
    readonly property ButtonColors sizeButtonColors: ButtonColors {
        icon: "#2196F3"
        iconHover: "#FFFFFF"
        backgroundHover: "#2196F3"
        background: "transparent"
    }
    /// Title-bar buttons: close.
    readonly property ButtonColors closeButtonColors: ButtonColors {
        icon: "#F44336"
        iconHover: "#FFFFFF"
        backgroundHover: "#F44336"
        background: "transparent"
    }

    /// Family of the bundled Material Icons font; icons are drawn by ligature name.
    readonly property string iconFont: iconLoader.status === FontLoader.Ready ? iconLoader.name : "Material Icons"

    readonly property FontLoader iconLoader: FontLoader {
        source: "qrc:/assets/fonts/MaterialIcons-Regular.ttf"
    }

    readonly property NumberAnimation fade: NumberAnimation {
        target: theme
        property: "darkness"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    function blend(from, to, t) {
        if (t <= 0)
            return from
        if (t >= 1)
            return to
        return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                       from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t)
    }

    /// The same colour with another opacity (Qt 6.4 has no Qt.alpha).
    function alpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }

    onDarkChanged: {
        fade.stop()
        fade.from = darkness
        fade.to = dark ? 1 : 0
        fade.start()
    }

    Component.onCompleted: darkness = dark ? 1 : 0
}
