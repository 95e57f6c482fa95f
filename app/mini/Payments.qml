import QtQuick
import Tesmor

MiniAppPanel {
    title: "Payments"
}
