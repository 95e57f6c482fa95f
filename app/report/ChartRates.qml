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

    function fillValueAxis() {
        for (const mark of rates.axisLabels)
            valueAxis.append(mark.label, mark.value)
    }
    Component.onCompleted: fillValueAxis()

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
        margins.left: 0
        margins.right: 0
        margins.top: Theme.unit * 0.5
        margins.bottom: 0
        animationOptions: ChartView.SeriesAnimations
        animationDuration: 150
        animationEasingCurve.type: Easing.Linear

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
                labelsColor: Theme.tertiary
                labelsFont.pixelSize: Theme.tinySize
                labelsFont.bold: true
            }
            axisY: CategoryAxis {
                id: valueAxis
                min: 0
                max: rates.axisTop
                startValue: 0
                labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
                gridVisible: false
                lineVisible: false
                labelsColor: Theme.tertiary
                labelsFont.pixelSize: Theme.tinySize
                labelsFont.bold: true
            }

            BarSet {
                label: "Online"
                color: ReportPalette.online
                borderColor: ReportPalette.online
                values: rates.onlineValues
            }
            BarSet {
                label: "Walk-in"
                color: ReportPalette.walkIn
                borderColor: ReportPalette.walkIn
                values: rates.offlineValues
            }

            onHovered: (status, index, barset) => {
                if (!status) {
                    tip.visible = false
                    return
                }
                const value = barset.at(index)
                const top = chart.mapToPosition(Qt.point(index, value), bars)
                tip.lines = [{ text: rates.tooltipText(value), dot: barset.color }]
                tip.x = Math.max(0, Math.min(root.width - tip.width, top.x - tip.width / 2))
                tip.y = Math.max(0, top.y - tip.height - 16)
                tip.visible = true
            }
        }
    }

    ChartTooltip {
        id: tip
        objectName: "rateTooltip"
        visible: false
        maximumWidth: 200
    }
}
