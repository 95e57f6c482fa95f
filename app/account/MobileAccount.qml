import QtQuick
import Tesmor

// The account page on a phone: one scrolling column; a tile opens its mini-app as a screen.
AccountColumn {
    divisor: 2
    onAppSelected: record => {
        const screen = MiniAppLauncherState.screenFor(record)
        if (screen.length > 0)
            Navigator.push(screen)
    }
}
