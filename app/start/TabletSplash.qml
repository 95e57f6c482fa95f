import QtQuick
import Tesmor

SplashContent {
    logoWidth: width / 3 / 1.8
}
