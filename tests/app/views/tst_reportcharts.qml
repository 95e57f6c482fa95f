import QtQuick
import QtTest
import Tesmor

// The report's two charts draw what the figures say: each dot of the daily chart stands at its
// day and count, the day labels sit under their days, each bar of the rate chart is as high as
// its figure against the value labels, 7 px wide and 4 px from its partner, and hovering a bar
// names its money. Figures sent as texts are drawn like numbers.
TestCase {
    id: test
    name: "ReportCharts"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component { id: dailyComponent; ChartsDaily {} }
    Component { id: ratesComponent; ChartRates {} }

    function centreOf(item, within) {
        const p = item.mapToItem(within, item.width / 2, item.height / 2)
        return Qt.point(p.x, p.y)
    }

    function test_dailyDotsAndLabelsFollowTheFigures() {
        // Three days; the axis runs from a tenth of a day before the first to a tenth after the
        // last (2.2 days across) and from 0 up to 8.
        const chart = createTemporaryObject(dailyComponent, test, {
            width: 440, height: 200,
            bookingsDaily: {
                labels: ["Mon 5", "Tue 6", "Wed 7"],
                bookings: [4, "2", 0], online: [1, "2", 0], offline: [3, 0, 0],
                highestBookingsDaily: 8
            }
        })
        const plot = findChild(chart, "dailyChart")
        verify(plot !== null)
        compare(plot.width, 440)
        compare(plot.height, 200)
        const area = plot.plotArea
        verify(area.width > 300 && area.height > 100)
        const dayX = [area.x + area.width * 0.1 / 2.2, area.x + area.width * 1.1 / 2.2,
                      area.x + area.width * 2.1 / 2.2]
        const cases = [
            // series, day, count
            ["total", 0, 4], ["total", 1, 2], ["total", 2, 0],
            ["online", 0, 1], ["online", 1, 2], ["online", 2, 0],
            ["offline", 0, 3], ["offline", 1, 0], ["offline", 2, 0]
        ]
        for (const [series, day, count] of cases) {
            const dot = findChild(plot, "dailyDot_" + series + "_" + day)
            verify(dot !== null, series + " " + day)
            const expectedY = area.y + area.height * (1 - count / 8)
            tryVerify(() => Math.abs(centreOf(dot, plot).y - expectedY) < 0.5, 1000,
                      series + " on day " + day + " stands at " + count)
            fuzzyCompare(centreOf(dot, plot).x, dayX[day], 0.5)
            compare(dot.width, 8)
        }
        compare(findChild(plot, "dailyDot_total_0").color, Theme.chartTotal)
        compare(findChild(plot, "dailyDot_offline_0").color, Theme.chartWalkIn)
        compare(findChild(plot, "dailyDot_online_0").color, Theme.chartOnline)
        // The total of 4 stands half-way up the axis of 8.
        fuzzyCompare(centreOf(findChild(plot, "dailyDot_total_0"), plot).y,
                     area.y + area.height / 2, 0.5)
        for (let day = 0; day < 3; ++day) {
            const label = findChild(plot, "dailyLabel_" + day)
            compare(label.text, ["Mon 5", "Tue 6", "Wed 7"][day])
            fuzzyCompare(centreOf(label, plot).x, dayX[day], 0.5)
            fuzzyCompare(label.y, area.y + area.height + 10, 0.5)
        }
    }

    function test_dailyTooltipNamesTheDay() {
        const chart = createTemporaryObject(dailyComponent, test, {
            width: 440, height: 200,
            bookingsDaily: { labels: ["Mon 5", "Tue 6"], bookings: [3, 5], online: [1, 2],
                             offline: [2, 3], highestBookingsDaily: 6 }
        })
        const plot = findChild(chart, "dailyChart")
        const tip = findChild(plot, "dailyTooltip")
        const dot = findChild(plot, "dailyDot_total_1")
        tryVerify(() => Math.abs(centreOf(dot, plot).y - (plot.plotArea.y + plot.plotArea.height / 6)) < 0.5)
        mouseMove(plot, centreOf(dot, plot).x, plot.plotArea.y + plot.plotArea.height / 2)
        tryVerify(() => tip.visible)
        compare(tip.lines.map(l => l.text), ["Tue 6", "Total: 5", "Offline: 3", "Online: 2"])
        // Centred over the day's total, 16 above it.
        fuzzyCompare(tip.x + tip.width / 2, centreOf(dot, plot).x, 0.5)
        fuzzyCompare(tip.y + tip.height + 16, centreOf(dot, plot).y, 0.5)
    }

    function test_emptyFiguresDrawNothing() {
        const daily = createTemporaryObject(dailyComponent, test, { width: 440, height: 200,
                                                                    bookingsDaily: {} })
        verify(findChild(daily, "dailyDot_total_0") === null)
        const rates = createTemporaryObject(ratesComponent, test, { width: 500, height: 300,
                                                                    report: { rates: [] } })
        verify(findChild(rates, "rateBar_online_0") === null)
        // The axis still reads from 0.
        verify(findChild(rates, "rateAxisLabel_0") !== null)
    }

    function test_rateBarsFollowTheFigures() {
        const chart = createTemporaryObject(ratesComponent, test, {
            width: 500, height: 300,
            report: {
                highestBookingValueRate: 35000,
                rates: [
                    { price: "50000", bookingData: { online: 10000, offline: "5000" } },
                    { price: "80000", bookingData: { online: "0", offline: 30000 } }
                ]
            }
        })
        const plot = findChild(chart, "rateChart")
        const area = plot.plotArea
        verify(area.width > 300 && area.height > 150)
        // An axis ending at 35 000: "0", "100k", "200k", "300k" and nothing between them.
        for (const [label, value] of [["0", 0], ["100k", 10000], ["200k", 20000], ["300k", 30000]]) {
            const text = findChild(plot, "rateAxisLabel_" + label)
            verify(text !== null, label)
            fuzzyCompare(centreOf(text, plot).y, area.y + area.height * (1 - value / 35000), 0.5)
            verify(text.x + text.width <= area.x, label + " stands left of the bars")
        }
        verify(findChild(plot, "rateAxisLabel_400k") === null)
        const bottom = area.y + area.height
        const groupWidth = area.width / 2
        const cases = [
            // bar, group, figure
            ["online", 0, 10000], ["offline", 0, 5000], ["online", 1, 0], ["offline", 1, 30000]
        ]
        for (const [name, group, figure] of cases) {
            const bar = findChild(plot, "rateBar_" + name + "_" + group)
            verify(bar !== null, name + " " + group)
            tryVerify(() => Math.abs(bar.height - area.height * figure / 35000) < 0.5, 1000,
                      name + " bar of group " + group + " stands at " + figure)
            fuzzyCompare(bar.y + bar.height, bottom, 0.5)
            compare(bar.width, 7)
            compare(bar.color, name === "online" ? Theme.chartOnline : Theme.chartWalkIn)
        }
        // The blue bar of 10 000 reaches the height labelled "100k".
        const online = findChild(plot, "rateBar_online_0")
        fuzzyCompare(online.y, centreOf(findChild(plot, "rateAxisLabel_100k"), plot).y, 0.5)
        // Side by side, 4 apart, around the middle of their group.
        for (let group = 0; group < 2; ++group) {
            const left = findChild(plot, "rateBar_online_" + group)
            const right = findChild(plot, "rateBar_offline_" + group)
            fuzzyCompare(right.x - (left.x + left.width), 4, 0.01)
            fuzzyCompare((left.x + right.x + right.width) / 2, area.x + (group + 0.5) * groupWidth, 0.5)
            const label = findChild(plot, "rateLabel_" + group)
            compare(label.text, ["Tsh 50,000", "Tsh 80,000"][group])
            fuzzyCompare(centreOf(label, plot).x, area.x + (group + 0.5) * groupWidth, 0.5)
            verify(label.y > bottom)
        }
    }

    function test_hoveringABarNamesItsMoney() {
        const chart = createTemporaryObject(ratesComponent, test, {
            width: 500, height: 300,
            report: { highestBookingValueRate: 20000,
                      rates: [{ price: "45000", bookingData: { online: 4500, offline: 10000 } }] }
        })
        const tip = findChild(chart, "rateTooltip")
        const bar = findChild(chart, "rateBar_offline_0")
        tryVerify(() => bar.height > 10)
        mouseMove(bar, bar.width / 2, bar.height / 2)
        tryVerify(() => tip.visible)
        compare(tip.lines.length, 1)
        compare(tip.lines[0].text, "TZS 100,000")
        verify(Qt.colorEqual(tip.lines[0].dot, Theme.chartWalkIn))
        // 16 above the bar's top.
        fuzzyCompare(tip.y + tip.height + 16, bar.y, 0.5)
        mouseMove(chart, chart.width - 2, 2)
        tryVerify(() => !tip.visible)
        mouseMove(findChild(chart, "rateBar_online_0"), 3, 3)
        tryVerify(() => tip.visible && tip.lines[0].text === "TZS 45,000")
    }
}
