pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The rate chart: for every rate a group of two bars, online (blue) and walk-in (red), each
// 7 px wide and 4 px apart. The value axis labels name ten times the axis value (the server
// sends the figures in tens of shillings) and appear only at the values of the scale; hovering
// or touching a bar names its money.
Item {
    id: root

    /// The report answer ("rates", "highestBookingValueRate").
    property var report: ({})

    ChartRatesState {
        id: rates
        report: root.report
    }

    Item {
        id: chart
        objectName: "rateChart"
        anchors.fill: parent

        /// Where the bars stand: the chart less its margins (the value labels sit on the left,
        /// the rate labels below).
        readonly property rect plotArea: Qt.rect(Theme.unit * 2.6, Theme.unit * 0.5,
                                                 Math.max(0, width - Theme.unit * 2.6),
                                                 Math.max(0, height - Theme.unit * 0.5 - 16 - Theme.tinySize * 2.4))
        readonly property real groupWidth: plotArea.width / Math.max(1, rates.categories.length)
        // Groups narrower than two bars and their gap squeeze both alike.
        readonly property real squeeze: Math.min(1, groupWidth / (2 * rates.barWidth + rates.barGap))
        // From 0 to 1 when the chart appears: the bars rise from the axis in 150 ms.
        property real rise
        NumberAnimation on rise {
            from: 0
            to: 1
            duration: 150
            easing.type: Easing.Linear
        }

        function heightOf(value: real): real {
            return Math.max(0, plotArea.height * rise * value / rates.axisTop)
        }

        // Under each group "Tsh " and the rate's price, 16 px below the axis.
        Repeater {
            model: rates.categories
            delegate: Text {
                required property int index
                required property string modelData
                objectName: "rateLabel_" + index
                x: chart.plotArea.x + index * chart.groupWidth + 2
                y: chart.plotArea.y + chart.plotArea.height + 16 - font.pixelSize
                // Narrow groups break the label at its blank rather than run into the next.
                width: chart.groupWidth - 4
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                font.bold: true
            }
        }

        // The value axis: a label only at the values of the scale, right-aligned beside the bars.
        Repeater {
            model: rates.axisLabels
            delegate: Text {
                required property var modelData
                objectName: "rateAxisLabel_" + modelData.label
                x: chart.plotArea.x - width - Theme.unit * 0.4
                y: chart.plotArea.y + chart.plotArea.height * (1 - modelData.value / rates.axisTop) - height / 2
                text: modelData.label
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                font.bold: true
            }
        }

        // One group per rate: the online bar left of the group's middle, the walk-in bar right.
        Repeater {
            model: rates.categories.length
            delegate: Item {
                id: group
                required property int index
                readonly property real middle: chart.plotArea.x + (index + 0.5) * chart.groupWidth
                readonly property real barWidth: rates.barWidth * chart.squeeze
                readonly property real gap: rates.barGap * chart.squeeze

                Repeater {
                    model: [
                        { name: "online", colour: Theme.chartOnline, value: Number(rates.onlineValues[group.index]) },
                        { name: "offline", colour: Theme.chartWalkIn, value: Number(rates.offlineValues[group.index]) }
                    ]
                    delegate: Rectangle {
                        id: bar
                        required property int index
                        required property var modelData
                        objectName: "rateBar_" + modelData.name + "_" + group.index
                        x: index === 0 ? group.middle - group.gap / 2 - group.barWidth : group.middle + group.gap / 2
                        y: chart.plotArea.y + chart.plotArea.height - height
                        width: group.barWidth
                        height: chart.heightOf(modelData.value)
                        color: modelData.colour

                        MouseArea {
                            id: barArea
                            anchors.fill: parent
                            hoverEnabled: true
                            function show() {
                                tip.lines = [{ text: rates.tooltipText(bar.modelData.value), dot: bar.modelData.colour }]
                                tip.pointX = bar.x + bar.width / 2
                                tip.pointY = bar.y
                                tip.shown = true
                            }
                            onContainsMouseChanged: {
                                if (containsMouse)
                                    show()
                                else
                                    tip.shown = false
                            }
                            onPressed: show()
                        }
                    }
                }
            }
        }
    }

    HoverHandler {
        id: chartHover
    }

    ChartTooltip {
        id: tip
        objectName: "rateTooltip"
        pointerInside: chartHover.hovered
        maximumWidth: 200
    }
}
