/*
 * Turns a "bookingsDaily" map into three parallel point lists, day labels and a count-axis top,
 * rebuilt whenever the map changes. The chart reads them through properties that all share one
 * changed signal. That signal also fires on a language change, so labels and tooltips are
 * formatted again in the new language at read time.
 */
#include "chartsdailystate.h"

#include "chartscale.h"
#include "format/format.h"
#include "language/languagechanges.h"
#include "partials/calendardays.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// A day's label as the server writes it ("Mon 14") with the weekday in the interface's
/// language, as the calendars name it ("Jtt 14"). Any other label stays as it came.
QString dayLabel(const QString& label) {
    // Only the text before the first space is the weekday; a label without a space is matched
    // whole.
    const qsizetype space = label.indexOf(u' ');
    // The English weekday names are the key: the label's position in them picks the same day in
    // the shown language.
    const int weekday =
        int(CalendarDays::weekdayNames(u"en"_s).indexOf(space < 0 ? label : label.left(space)));
    // A label whose first word is no English weekday name comes back unchanged.
    if (weekday < 0)
        return label;
    const bool swahili = format::dateLocale().language() == QLocale::Swahili;
    // "Mon 14": the space is at 3, so the weekday at "Mon"'s index is joined with " 14".
    return CalendarDays::weekdayNames(swahili ? u"sw"_s : u"en"_s).at(weekday) +
           (space < 0 ? QString() : label.mid(space));
}

} // namespace

ChartsDailyState::ChartsDailyState(QObject* parent)
    : QObject(parent) {
    connect(LanguageChanges::instance(), &LanguageChanges::changed, this,
            &ChartsDailyState::changed);
}

void ChartsDailyState::setBookingsDaily(const QJsonObject& daily) {
    // An equal map skips the rebuild and the signal, so QML bindings that set it again do not
    // loop.
    if (m_daily == daily)
        return;
    m_daily = daily;
    generateDailyItem();
}

void ChartsDailyState::generateDailyItem() {
    // Every list is emptied first, so a call builds only from the current map, and an empty map
    // leaves no points.
    m_total.clear();
    m_online.clear();
    m_offline.clear();
    m_labels.clear();
    const QJsonArray bookings = m_daily.value("bookings"_L1).toArray();
    const QJsonArray online = m_daily.value("online"_L1).toArray();
    const QJsonArray offline = m_daily.value("offline"_L1).toArray();
    double largest = 0;
    // "bookings" alone sets the number of days: shorter "online" or "offline" lists give 0 at the
    // missing places, and longer ones are cut.
    for (qsizetype i = 0; i < bookings.size(); ++i) {
        const double total = chartscale::figure(bookings.at(i));
        const double onlineCount = chartscale::figureAt(online, i);
        const double offlineCount = chartscale::figureAt(offline, i);
        // x is the day's position in the list, which is what dayAt rounds back to.
        m_total.append(QPointF(double(i), total));
        m_online.append(QPointF(double(i), onlineCount));
        m_offline.append(QPointF(double(i), offlineCount));
        // The largest value across all three series, so no line can rise above the axis.
        largest = std::max({largest, total, onlineCount, offlineCount});
    }
    for (const QJsonValue& label : m_daily.value("labels"_L1).toArray())
        m_labels.append(format::valueText(label));
    const double given = chartscale::figure(m_daily.value("highestBookingsDaily"_L1));
    // With "highestBookingsDaily" 8 and a largest count of 10, the top is 11; an empty map still
    // gives 1.
    m_axisTop = std::max({given, largest + 1, 1.0});
    Q_EMIT changed();
}

QStringList ChartsDailyState::labels() const {
    QStringList shown;
    shown.reserve(m_labels.size());
    for (const QString& label : m_labels)
        shown << dayLabel(label);
    return shown;
}

// x is rounded to the nearest position and then clamped into the points.
int ChartsDailyState::dayAt(double x) const {
    if (m_total.isEmpty() || !std::isfinite(x))
        return -1;
    // 6.7 rounds to 7; with seven days it is clamped to 6, and a negative x gives day 0.
    const int day = int(std::lround(x));
    return std::clamp(day, 0, int(m_total.size()) - 1);
}

QVariantList ChartsDailyState::tooltipLines(int day) const {
    if (day < 0 || day >= m_total.size())
        return {};
    const auto count = [day](const QVariantList& points) {
        return format::fc(points.at(day).toPointF().y());
    };
    // The labels come from their own list, which may be shorter than the points; a missing label
    // gives an empty first line.
    const QString label = day < m_labels.size() ? dayLabel(m_labels.at(day)) : QString();
    return {
        QVariantMap{{u"text"_s, label}, {u"series"_s, u"day"_s}},
        QVariantMap{{u"text"_s, tr("Total: %1").arg(count(m_total))}, {u"series"_s, u"total"_s}},
        QVariantMap{{u"text"_s, tr("Offline: %1").arg(count(m_offline))},
                    {u"series"_s, u"offline"_s}},
        QVariantMap{{u"text"_s, tr("Online: %1").arg(count(m_online))}, {u"series"_s, u"online"_s}},
    };
}
