import QtQuick
import Tesmor

MiniAppPanel {
    title: "Rates"
}
