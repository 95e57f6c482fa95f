pragma ComponentBehavior: Bound
import QtQuick
import QtCharts
import Tesmor

// The daily chart: the bookings of the seven days, total (green), walk-in (red) and online
// (blue), as lines with a dot at every day and a gradient under each. It keeps a width of 2.2
// times its height inside the room it gets; hovering shows the day's three counts.
Item {
    id: root

    /// The report's "bookingsDaily" map.
    property var bookingsDaily: ({})

    ChartsDailyState {
        id: daily
        bookingsDaily: root.bookingsDaily
    }

    function fill() {
        const lists = [[totalLine, totalDots, daily.totalPoints],
                       [offlineLine, offlineDots, daily.offlinePoints],
                       [onlineLine, onlineDots, daily.onlinePoints]]
        for (const [line, dots, points] of lists) {
            for (const p of points) {
                line.append(p.x, p.y)
                dots.append(p.x, p.y)
            }
        }
    }
    Component.onCompleted: fill()

    // Qt 6.4's Qt Charts type descriptions lack ValueAxis and the area brush; the types load
    // and work, but qmllint cannot see them.
    // qmllint disable import type property
    ChartView {
        id: chart
        objectName: "dailyChart"
        width: Math.min(root.width, root.height * 2.2)
        height: width / 2.2
        anchors.horizontalCenter: parent.horizontalCenter
        antialiasing: true
        legend.visible: false
        backgroundColor: "transparent"
        plotAreaColor: "transparent"
        backgroundRoundness: 0
        dropShadowEnabled: false
        margins.left: Theme.unit * 0.5
        margins.right: Theme.unit * 0.5
        margins.top: Theme.unit * 0.5
        margins.bottom: Theme.unit * 1.6
        animationOptions: ChartView.SeriesAnimations
        animationDuration: 150
        animationEasingCurve.type: Easing.Linear

        // The day axis draws no labels of its own: the day labels below are placed at every whole
        // x, 10 px under the axis. A tenth of a day either side keeps the end dots whole.
        ValueAxis {
            id: dayAxis
            min: -0.1
            max: daily.lastDay + 0.1
            visible: false
            gridVisible: false
        }
        ValueAxis {
            id: countAxis
            min: 0
            max: daily.axisTop
            visible: false
            gridVisible: false
        }

        AreaSeries {
            id: totalArea
            axisX: dayAxis
            axisY: countAxis
            color: Theme.chartTotal
            borderColor: Theme.chartTotal
            borderWidth: 2
            brush: daily.areaBrush(Theme.chartTotal)
            upperSeries: LineSeries { id: totalLine }
        }
        AreaSeries {
            axisX: dayAxis
            axisY: countAxis
            color: Theme.chartWalkIn
            borderColor: Theme.chartWalkIn
            borderWidth: 2
            brush: daily.areaBrush(Theme.chartWalkIn)
            upperSeries: LineSeries { id: offlineLine }
        }
        AreaSeries {
            axisX: dayAxis
            axisY: countAxis
            color: Theme.chartOnline
            borderColor: Theme.chartOnline
            borderWidth: 2
            brush: daily.areaBrush(Theme.chartOnline)
            upperSeries: LineSeries { id: onlineLine }
        }

        Repeater {
            model: daily.labels
            delegate: Text {
                required property int index
                required property string modelData
                readonly property real span: dayAxis.max - dayAxis.min
                x: chart.plotArea.x + (index - dayAxis.min) * chart.plotArea.width / span - width / 2
                y: chart.plotArea.y + chart.plotArea.height + 10
                text: modelData
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                font.bold: true
            }
        }

        // A dot at every day of each line.
        component Dots: ScatterSeries {
            axisX: dayAxis
            axisY: countAxis
            markerShape: ScatterSeries.MarkerShapeCircle
            markerSize: 8
            borderWidth: 0
        }
        Dots { id: totalDots; color: Theme.chartTotal; borderColor: Theme.chartTotal }
        Dots { id: offlineDots; color: Theme.chartWalkIn; borderColor: Theme.chartWalkIn }
        Dots { id: onlineDots; color: Theme.chartOnline; borderColor: Theme.chartOnline }

        // Of the border only the bottom edge: blue at 20 %, 4 px.
        Rectangle {
            x: chart.plotArea.x
            y: chart.plotArea.y + chart.plotArea.height
            width: chart.plotArea.width
            height: 4
            color: Theme.alpha(Theme.chartOnline, 0.2)
        }

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            function showAt(mx, my) {
                const value = chart.mapToValue(Qt.point(mx, my), totalArea)
                const day = daily.dayAt(value.x)
                if (day < 0 || mx < chart.plotArea.x || mx > chart.plotArea.x + chart.plotArea.width) {
                    tip.shown = false
                    return
                }
                const colours = { day: "", total: Theme.chartTotal, offline: Theme.chartWalkIn,
                                  online: Theme.chartOnline }
                tip.lines = daily.tooltipLines(day).map(l => ({ text: l.text, dot: colours[l.series] }))
                const point = chart.mapToPosition(Qt.point(day, daily.totalPoints[day].y), totalArea)
                tip.pointX = point.x
                tip.pointY = point.y
                tip.shown = true
            }
            onPositionChanged: mouse => showAt(mouse.x, mouse.y)
            onPressed: mouse => showAt(mouse.x, mouse.y)
            onExited: tip.shown = false
        }

        ChartTooltip {
            id: tip
            objectName: "dailyTooltip"
            pointerInside: hover.containsMouse || hover.pressed
        }
    }
}
