pragma ComponentBehavior: Bound
import QtQuick
import QtCharts
import Tesmor

// The rate chart: for every rate a group of two bars, online (blue) and walk-in (red). The
// value axis labels name ten times the axis value (the server sends the figures in tens of
// shillings) and appear only at the values of the scale; hovering a bar names its money.
Item {
    id: root

    /// The report answer ("rates", "highestBookingValueRate").
    property var report: ({})

    ChartRatesState {
        id: rates
        report: root.report
    }

    // Qt 6.4's Qt Charts type descriptions lack ValueAxis and the area brush; the types load
    // and work, but qmllint cannot see them.
    // qmllint disable import type property
    ChartView {
        id: chart
        objectName: "rateChart"
        anchors.fill: parent
        antialiasing: true
        legend.visible: false
        backgroundColor: "transparent"
        plotAreaColor: "transparent"
        backgroundRoundness: 0
        dropShadowEnabled: false
        margins.left: Theme.unit * 2.6
        margins.right: 0
        margins.top: Theme.unit * 0.5
        margins.bottom: 16 + Theme.tinySize * 2.4
        animationOptions: ChartView.SeriesAnimations
        animationDuration: 150
        animationEasingCurve.type: Easing.Linear

        // Under each group "Tsh " and the rate's price, 16 px below the axis.
        Repeater {
            model: rates.categories
            delegate: Text {
                required property int index
                required property string modelData
                readonly property real groupWidth: chart.plotArea.width / Math.max(1, rates.categories.length)
                x: chart.plotArea.x + index * groupWidth + 2
                y: chart.plotArea.y + chart.plotArea.height + 16 - font.pixelSize
                // Narrow groups break the label at its blank rather than run into the next.
                width: groupWidth - 4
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
                x: chart.plotArea.x - width - Theme.unit * 0.4
                y: chart.plotArea.y + chart.plotArea.height * (1 - modelData.value / rates.axisTop) - height / 2
                text: modelData.label
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                font.bold: true
            }
        }

        BarSeries {
            id: bars
            // Each bar 7 px wide: the group's share of its category.
            barWidth: rates.categories.length > 0 && chart.plotArea.width > 0
                      ? Math.min(1, (2 * rates.barWidth + rates.barGap) * rates.categories.length / chart.plotArea.width)
                      : 0.5
            axisX: BarCategoryAxis {
                categories: rates.categories
                gridVisible: false
                lineVisible: false
                // The group labels are drawn below (Qt Charts would cut the prices short).
                labelsVisible: false
            }
            axisY: ValueAxis {
                id: valueAxis
                min: 0
                max: rates.axisTop
                visible: false
                gridVisible: false
            }

            BarSet {
                label: qsTr("Online")
                color: Theme.chartOnline
                borderColor: Theme.chartOnline
                values: rates.onlineValues
            }
            BarSet {
                label: qsTr("Walk-in")
                color: Theme.chartWalkIn
                borderColor: Theme.chartWalkIn
                values: rates.offlineValues
            }

            onHovered: (status, index, barset) => {
                if (!status) {
                    tip.shown = false
                    return
                }
                const value = barset.at(index)
                const top = chart.mapToPosition(Qt.point(index, value), bars)
                tip.lines = [{ text: rates.tooltipText(value), dot: barset.color }]
                tip.pointX = top.x
                tip.pointY = top.y
                tip.shown = true
            }
        }
    }

    // qmllint enable import type property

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
