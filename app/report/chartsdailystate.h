// The daily chart's state: the three point lists (total, online, walk-in) of the seven days,
// the day labels and the top of the count axis. A count that is not a number, or a list shorter
// than "bookings", counts as 0 at that position.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

class ChartsDailyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The report's "bookingsDaily" map.
    Q_PROPERTY(
        QVariantMap bookingsDaily READ bookingsDailyMap WRITE setBookingsDaily NOTIFY changed)
    /// The points (x = day position, y = count) of each series.
    Q_PROPERTY(QVariantList totalPoints READ totalPoints NOTIFY changed)
    Q_PROPERTY(QVariantList onlinePoints READ onlinePoints NOTIFY changed)
    Q_PROPERTY(QVariantList offlinePoints READ offlinePoints NOTIFY changed)
    /// One label per day ("Mon 5"), in chart order.
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    /// The day axis runs from 0 to this (the number of labels less one, at least 0).
    Q_PROPERTY(int lastDay READ lastDay NOTIFY changed)
    /// Top of the count axis: "highestBookingsDaily", raised if a point would pass it.
    Q_PROPERTY(double axisTop READ axisTop NOTIFY changed)

public:
    /// Its labels are announced again after a change of language.
    explicit ChartsDailyState(QObject* parent = nullptr);

    QJsonObject bookingsDaily() const { return m_daily; }
    QVariantMap bookingsDailyMap() const { return m_daily.toVariantMap(); }
    void setBookingsDaily(const QVariantMap& daily) {
        setBookingsDaily(QJsonObject::fromVariantMap(daily));
    }
    void setBookingsDaily(const QJsonObject& daily);

    QVariantList totalPoints() const { return m_total; }
    QVariantList onlinePoints() const { return m_online; }
    QVariantList offlinePoints() const { return m_offline; }
    /// The day labels, their weekdays in the interface's language.
    QStringList labels() const;
    int lastDay() const { return std::max(0, int(m_labels.size()) - 1); }
    double axisTop() const { return m_axisTop; }

    /// Builds the point lists from the map.
    Q_INVOKABLE void generateDailyItem();
    /// The day nearest to an x value of the chart, -1 when there are no points.
    Q_INVOKABLE int dayAt(double x) const;
    /// The tooltip lines for a day: [{text, series}] for total, walk-in and online, in the
    /// order the series are drawn.
    Q_INVOKABLE QVariantList tooltipLines(int day) const;

Q_SIGNALS:
    void changed();

private:
    QJsonObject m_daily;
    QVariantList m_total;
    QVariantList m_online;
    QVariantList m_offline;
    QStringList m_labels;
    double m_axisTop = 1;
};
