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

    component ButtonColors: QtObject {
        property color icon
        property color iconHover
        property color backgroundHover
        property color background
    }

    // The colours of both themes come from one table (ThemePalette, C++), which the contrast
    // tests read as well.
    readonly property var lightColors: ThemePalette.light
    readonly property var darkColors: ThemePalette.dark

    /// 0 for the light set, 1 for the dark set; animated on a change of `dark`.
    property real darkness: 0

    // The scheme's roles.
    readonly property color primary: shade("primary")
    readonly property color primaryContent: shade("primaryContent")
    /// The primary colour as text (links, headings, the chosen tab) on pages and cards.
    readonly property color primaryText: shade("primaryText")
    readonly property color secondary: shade("secondary")
    readonly property color secondaryContent: shade("secondaryContent")
    readonly property color tertiary: shade("tertiary")
    readonly property color error: shade("error")
    readonly property color errorContent: shade("errorContent")
    readonly property color surface: shade("surface")
    readonly property color surfaceContent: shade("surfaceContent")
    readonly property color background: shade("background")
    readonly property color backgroundContent: shade("backgroundContent")

    /// Secondary text: the change-password title, a dialog's grey "Close", idle field labels.
    readonly property color greyText: shade("greyText")
    /// Fill of alert dialogs, and the wash that darkens the window behind them.
    readonly property color dialog: shade("dialog")
    readonly property color dim: shade("dim")

    // Colours with a meaning of their own: icons in full strength, text and filled buttons in
    // shades that stay readable.
    readonly property color red: shade("red")
    readonly property color dangerText: shade("dangerText")
    readonly property color dangerFill: shade("dangerFill")
    readonly property color dangerContent: shade("dangerContent")
    readonly property color orange: shade("orange")
    readonly property color cautionFill: shade("cautionFill")
    readonly property color cautionContent: shade("cautionContent")
    readonly property color deepOrange: shade("deepOrange")
    readonly property color inactive: shade("inactive")
    readonly property color todayMark: shade("todayMark")
    readonly property color todayText: shade("todayText")
    readonly property color noticeSuccess: shade("noticeSuccess")
    readonly property color noticeWarning: shade("noticeWarning")
    readonly property color noticeError: shade("noticeError")
    readonly property color noticeContent: shade("noticeContent")
    readonly property color grey: shade("grey")
    readonly property color spinner: shade("spinner")
    readonly property color imageLoading: shade("imageLoading")
    readonly property color imageError: shade("imageError")
    readonly property color shadow: shade("shadow")
    readonly property color markGreen: shade("markGreen")
    readonly property color markRed: shade("markRed")
    readonly property color markOrange: shade("markOrange")
    readonly property color markBlue: shade("markBlue")
    readonly property color markGrey: shade("markGrey")
    readonly property color safeText: shade("safeText")
    readonly property color cautionText: shade("cautionText")
    readonly property color pendingWash: shade("pendingWash")
    readonly property color settledWash: shade("settledWash")
    readonly property color pendingEdge: shade("pendingEdge")
    readonly property color settledEdge: shade("settledEdge")
    readonly property color chartOnline: shade("chartOnline")
    readonly property color chartWalkIn: shade("chartWalkIn")
    readonly property color chartTotal: shade("chartTotal")
    readonly property color tooltip: shade("tooltip")
    readonly property color tooltipContent: shade("tooltipContent")

    /// Title-bar buttons: minimize and maximize.
    readonly property ButtonColors sizeButtonColors: ButtonColors {
        icon: theme.shade("sizeButton")
        iconHover: theme.shade("windowButtonLit")
        backgroundHover: theme.shade("sizeButton")
        background: "transparent"
    }
    /// Title-bar buttons: close.
    readonly property ButtonColors closeButtonColors: ButtonColors {
        icon: theme.shade("closeButton")
        iconHover: theme.shade("windowButtonLit")
        backgroundHover: theme.shade("closeButtonFill")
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

    /// The colour of a role at the current darkness.
    function shade(role) {
        return blend(lightColors[role], darkColors[role], darkness)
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
