import QtQuick
import Tesmor

// The splash on a desktop: the logo a quarter of the width (÷ 1.8).
SplashContent {
    logoWidth: width / 4 / 1.8
}
