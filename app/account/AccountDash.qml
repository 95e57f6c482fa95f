import QtQuick
import Tesmor

// The left column of the desktop account page.
AccountColumn {
    divisor: 8
}
