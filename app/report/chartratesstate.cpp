/*
 * Turns a report's "rates" into parallel lists and an axis top. There is one category label, one
 * online figure and one walk-in figure per rate. All of them are rebuilt together and announced by
 * the single changed signal.
 */
#include "chartratesstate.h"

#include "chartscale.h"
#include "format/format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void ChartRatesState::setReport(const QJsonObject& report) {
    // An equal report neither rebuilds nor emits changed.
    if (m_report == report)
        return;
    m_report = report;
    generateRateItems();
}

void ChartRatesState::generateRateItems() {
    // The lists are cleared first so a rebuild never appends to a previous report's bars.
    m_categories.clear();
    m_online.clear();
    m_offline.clear();
    // Starts at 0, so a report with no rates gives axisCeiling(0).
    double largest = 0;
    const QJsonArray rates = m_report.value("rates"_L1).toArray();
    for (const QJsonValue& entry : rates) {
        const QJsonObject rate = entry.toObject();
        const QJsonObject data = rate.value("bookingData"_L1).toObject();
        const double online = chartscale::figure(data.value("online"_L1));
        const double offline = chartscale::figure(data.value("offline"_L1));
        // Written as every other amount of the app: "Tsh 50,000", not the server's "50000.00".
        m_categories.append(u"Tsh "_s + format::fc(rate.value("price"_L1).toVariant()));
        m_online.append(online);
        m_offline.append(offline);
        largest = std::max({largest, online, offline});
    }
    // The server's top already covers every bar; an answer that does not still shows them all.
    const double given = chartscale::figure(m_report.value("highestBookingValueRate"_L1));
    // With a server top of 40000 and a bar of 55000, the top becomes
    // chartscale::axisCeiling(55000) instead.
    m_axisTop = std::max(given, chartscale::axisCeiling(largest));
    Q_EMIT changed();
}

QVariantList ChartRatesState::axisLabels() const {
    QVariantList labels;
    // The labels are worked out on each read from the current axis top.
    for (const double value : chartscale::labelledValues(m_axisTop))
        labels.append(
            QVariantMap{{u"value"_s, value}, {u"label"_s, chartscale::valueAxisLabel(value)}});
    return labels;
}

QString ChartRatesState::tooltipText(double barValue) {
    return chartscale::barTooltip(barValue);
}
