import QtQuick
import Tesmor

MiniAppPanel {
    title: "Expenses"
}
