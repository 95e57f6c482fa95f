import QtQuick
import Tesmor

// The employees at a tablet's width: the desktop arrangement, two cards to a row where three
// would be too narrow.
DesktopEmployees {
    objectName: "tabletEmployees"
    columns: width >= Theme.unit * 62 ? 3 : 2
}
