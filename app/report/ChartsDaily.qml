pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The daily chart: the bookings of the seven days, total (green), walk-in (red) and online
// (blue), as lines with a dot at every day and a gradient under each. It keeps a width of 2.2
// times its height inside the room it gets; hovering shows the day's three counts.
//
// The lines and their areas are painted on a Canvas (antialiased, like the dots beside them);
// the dots and the day labels are items, placed by the same mapping from figures to pixels.
Item {
    id: root

    /// The report's "bookingsDaily" map.
    property var bookingsDaily: ({})

    ChartsDailyState {
        id: daily
        bookingsDaily: root.bookingsDaily
    }

    Item {
        id: chart
        objectName: "dailyChart"
        width: Math.min(root.width, root.height * 2.2)
        height: width / 2.2
        anchors.horizontalCenter: parent.horizontalCenter

        /// Where the lines are drawn: the chart less its margins (the day labels sit below).
        readonly property rect plotArea: Qt.rect(Theme.unit * 0.5, Theme.unit * 0.5,
                                                 Math.max(0, width - Theme.unit),
                                                 Math.max(0, height - Theme.unit * 2.1))
        // The day axis runs a tenth of a day past either end, which keeps the end dots whole.
        readonly property real firstX: -0.1
        readonly property real lastX: daily.lastDay + 0.1
        // From 0 to 1 when the chart appears: the lines rise from the axis in 150 ms.
        property real rise
        NumberAnimation on rise {
            from: 0
            to: 1
            duration: 150
            easing.type: Easing.Linear
        }

        function xAt(day: real): real {
            return plotArea.x + (day - firstX) * plotArea.width / (lastX - firstX)
        }
        function yAt(count: real): real {
            return plotArea.y + plotArea.height * (1 - rise * count / daily.axisTop)
        }

        // Drawn in this order: total, walk-in, online.
        readonly property var series: [
            { name: "total", colour: Theme.chartTotal, points: daily.totalPoints },
            { name: "offline", colour: Theme.chartWalkIn, points: daily.offlinePoints },
            { name: "online", colour: Theme.chartOnline, points: daily.onlinePoints }
        ]

        Canvas {
            id: lines
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const bottom = chart.plotArea.y + chart.plotArea.height
                for (const s of chart.series) {
                    const points = s.points
                    if (points.length === 0)
                        continue
                    let top = bottom
                    for (const p of points)
                        top = Math.min(top, chart.yAt(p.y))
                    // The area under the line: the series colour from 30 % at its top to 10 %
                    // at the axis, outlined in the series colour (the ends and the foot too).
                    const fill = ctx.createLinearGradient(0, top, 0, bottom)
                    fill.addColorStop(0, Theme.alpha(s.colour, 0.3))
                    fill.addColorStop(1, Theme.alpha(s.colour, 0.1))
                    ctx.beginPath()
                    ctx.moveTo(chart.xAt(points[0].x), bottom)
                    for (const p of points)
                        ctx.lineTo(chart.xAt(p.x), chart.yAt(p.y))
                    ctx.lineTo(chart.xAt(points[points.length - 1].x), bottom)
                    ctx.closePath()
                    ctx.fillStyle = fill
                    ctx.fill()
                    ctx.lineWidth = 2
                    ctx.lineJoin = "round"
                    ctx.strokeStyle = s.colour
                    ctx.stroke()
                }
            }
            Connections {
                target: chart
                function onRiseChanged() { lines.requestPaint() }
                function onPlotAreaChanged() { lines.requestPaint() }
                function onSeriesChanged() { lines.requestPaint() }
            }
        }

        // A dot at every day of each line, 8 across.
        Repeater {
            model: chart.series
            delegate: Repeater {
                id: dots
                required property var modelData
                model: dots.modelData.points
                delegate: Rectangle {
                    required property int index
                    required property var modelData
                    objectName: "dailyDot_" + dots.modelData.name + "_" + index
                    x: chart.xAt(modelData.x) - 4
                    y: chart.yAt(modelData.y) - 4
                    width: 8
                    height: 8
                    radius: 4
                    antialiasing: true
                    color: dots.modelData.colour
                }
            }
        }

        // The day labels, 10 px under the axis, centred on their day.
        Repeater {
            model: daily.labels
            delegate: Text {
                required property int index
                required property string modelData
                objectName: "dailyLabel_" + index
                x: chart.xAt(index) - width / 2
                y: chart.plotArea.y + chart.plotArea.height + 10
                text: modelData
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                font.bold: true
            }
        }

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
            function showAt(mx: real, my: real) {
                const area = chart.plotArea
                const value = chart.firstX + (mx - area.x) * (chart.lastX - chart.firstX) / area.width
                const day = daily.dayAt(value)
                if (day < 0 || area.width <= 0 || mx < area.x || mx > area.x + area.width) {
                    tip.shown = false
                    return
                }
                const colours = { day: "", total: Theme.chartTotal, offline: Theme.chartWalkIn,
                                  online: Theme.chartOnline }
                tip.lines = daily.tooltipLines(day).map(l => ({ text: l.text, dot: colours[l.series] }))
                tip.pointX = chart.xAt(day)
                tip.pointY = chart.yAt(daily.totalPoints[day].y)
                tip.shown = true
            }
            onContainsMouseChanged: if (containsMouse) showAt(mouseX, mouseY)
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
