import QtQuick
import Tesmor

SplashContent {
    logoWidth: width / 1.5 / 1.8
}
