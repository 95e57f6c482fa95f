import QtQuick
import Tesmor

// The account page on a tablet: the phone's arrangement.
MobileAccount {}
