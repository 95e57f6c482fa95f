import QtQuick
import Tesmor

// The payments at a tablet's width: the desktop arrangement, with two columns where three
// would make the cards too narrow.
DesktopPayments {
    objectName: "tabletPayments"
    columns: width >= Theme.unit * 45 ? 3 : 2
}
