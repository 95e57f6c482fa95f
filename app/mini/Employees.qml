import QtQuick
import Tesmor

MiniAppPanel {
    title: "Employees"
}
