// The rate chart's state: one group of two bars (online, walk-in) per rate of the report, the
// labels under the groups and the value axis with its labelled values. Worked out once, when the
// chart is given its report; a new report comes with a new chart.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ChartRatesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The report answer ("rates", "highestBookingValueRate").
    Q_PROPERTY(QVariantMap report READ reportMap WRITE setReport NOTIFY changed)
    /// One label per group, in rate order: "Tsh " and the rate's price as stored.
    Q_PROPERTY(QStringList categories READ categories NOTIFY changed)
    /// The bar heights, one per group: the online and walk-in figures (axis units).
    Q_PROPERTY(QVariantList onlineValues READ onlineValues NOTIFY changed)
    Q_PROPERTY(QVariantList offlineValues READ offlineValues NOTIFY changed)
    /// Top of the value axis: "highestBookingValueRate", raised if a bar would pass it.
    Q_PROPERTY(double axisTop READ axisTop NOTIFY changed)
    /// The labelled values of the value axis up to the top: [{value, label}], ascending.
    Q_PROPERTY(QVariantList axisLabels READ axisLabels NOTIFY changed)
    /// Width of one bar in logical pixels, and the room between the two bars of a group.
    Q_PROPERTY(double barWidth READ barWidth CONSTANT)
    Q_PROPERTY(double barGap READ barGap CONSTANT)

public:
    using QObject::QObject;

    QJsonObject report() const { return m_report; }
    QVariantMap reportMap() const { return m_report.toVariantMap(); }
    void setReport(const QVariantMap& report) { setReport(QJsonObject::fromVariantMap(report)); }
    void setReport(const QJsonObject& report);

    QStringList categories() const { return m_categories; }
    QVariantList onlineValues() const { return m_online; }
    QVariantList offlineValues() const { return m_offline; }
    double axisTop() const { return m_axisTop; }
    QVariantList axisLabels() const;
    static constexpr double barWidth() { return 7; }
    static constexpr double barGap() { return 4; }

    /// Builds the bar groups from the report's rates.
    Q_INVOKABLE void generateRateItems();
    /// The tooltip of a bar of the given height: the money it names, as the axis does.
    Q_INVOKABLE static QString tooltipText(double barValue);

Q_SIGNALS:
    void changed();

private:
    QJsonObject m_report;
    QStringList m_categories;
    QVariantList m_online;
    QVariantList m_offline;
    double m_axisTop = 10000;
};
