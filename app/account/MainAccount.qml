import QtQuick

// The desktop account page's right side while no mini-app is chosen: empty.
Item {
    objectName: "mainAccount"
}
