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
        for (let i = 0; i < daily.labels.length; ++i)
            dayAxis.append(daily.labels[i], i)
        const lists = [[totalLine, daily.totalPoints], [offlineLine, daily.offlinePoints],
                       [onlineLine, daily.onlinePoints]]
        for (const [line, points] of lists) {
            for (const p of points)
                line.append(p.x, p.y)
        }
    }
    Component.onCompleted: fill()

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
        margins.bottom: 0
        animationOptions: ChartView.SeriesAnimations
        animationDuration: 150
        animationEasingCurve.type: Easing.Linear

        CategoryAxis {
            id: dayAxis
            min: 0
            max: daily.lastDay
            startValue: 0
            labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
            gridVisible: false
            lineVisible: false
            labelsColor: Theme.tertiary
            labelsFont.pixelSize: Theme.tinySize
            labelsFont.bold: true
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
            color: ReportPalette.total
            borderColor: ReportPalette.total
            borderWidth: 2
            pointsVisible: true
            brush: daily.areaBrush(ReportPalette.total)
            upperSeries: LineSeries { id: totalLine }
        }
        AreaSeries {
            axisX: dayAxis
            axisY: countAxis
            color: ReportPalette.walkIn
            borderColor: ReportPalette.walkIn
            borderWidth: 2
            pointsVisible: true
            brush: daily.areaBrush(ReportPalette.walkIn)
            upperSeries: LineSeries { id: offlineLine }
        }
        AreaSeries {
            axisX: dayAxis
            axisY: countAxis
            color: ReportPalette.online
            borderColor: ReportPalette.online
            borderWidth: 2
            pointsVisible: true
            brush: daily.areaBrush(ReportPalette.online)
            upperSeries: LineSeries { id: onlineLine }
        }

        // Of the border only the bottom edge: blue at 20 %, 4 px.
        Rectangle {
            x: chart.plotArea.x
            y: chart.plotArea.y + chart.plotArea.height
            width: chart.plotArea.width
            height: 4
            color: Theme.alpha(ReportPalette.online, 0.2)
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
                    tip.visible = false
                    return
                }
                const colours = { day: "", total: ReportPalette.total, offline: ReportPalette.walkIn,
                                  online: ReportPalette.online }
                tip.lines = daily.tooltipLines(day).map(l => ({ text: l.text, dot: colours[l.series] }))
                const point = chart.mapToPosition(Qt.point(day, daily.totalPoints[day].y), totalArea)
                tip.x = Math.max(0, Math.min(chart.width - tip.width, point.x - tip.width / 2))
                tip.y = Math.max(0, point.y - tip.height - 16)
                tip.visible = true
            }
            onPositionChanged: mouse => showAt(mouse.x, mouse.y)
            onPressed: mouse => showAt(mouse.x, mouse.y)
            onExited: tip.visible = false
        }

        ChartTooltip {
            id: tip
            objectName: "dailyTooltip"
            visible: false
        }
    }
}
