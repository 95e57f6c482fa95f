#include "domain/clock.h"

#include <QRegularExpression>

FacilityClock::FacilityClock(const QString& zoneId)
    : m_zone(zoneId.toUtf8()) {
    if (!m_zone.isValid())
        m_zone = QTimeZone::utc();
}

qint64 FacilityClock::nowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

QDate FacilityClock::today() const {
    return toLocal(nowMs()).date();
}

qint64 FacilityClock::startOfDayMs(const QDate& day) const {
    return day.startOfDay(m_zone).toMSecsSinceEpoch();
}

qint64 FacilityClock::msAt(const QDate& day, const QTime& time) const {
    return QDateTime(day, time, m_zone).toMSecsSinceEpoch();
}

QDateTime FacilityClock::toLocal(qint64 ms) const {
    return QDateTime::fromMSecsSinceEpoch(ms, m_zone);
}

QString FacilityClock::formatLocal(qint64 ms) const {
    return toLocal(ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

std::optional<qint64> FacilityClock::parseClientDateTime(const QString& text) const {
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,6}))?(Z?)$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    QString fraction = m.captured(7);
    while (fraction.size() < 3)
        fraction += u'0';
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     fraction.left(3).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime at(date, time, m.captured(8) == u"Z" ? QTimeZone::utc() : m_zone);
    if (!at.isValid())
        return std::nullopt;
    return at.toMSecsSinceEpoch();
}

std::optional<QDate> FacilityClock::parseClientDay(const QString& text) const {
    if (text.trimmed().compare(QLatin1String("Today"), Qt::CaseInsensitive) == 0)
        return today();
    // A day picked from a calendar and sent in UTC is that day's midnight: the day written is
    // the day meant, whichever side of UTC the facility lies.
    static const QRegularExpression utcMidnight(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})[ T]00:00:00(?:\\.0{1,6})?Z$"));
    const auto midnight = utcMidnight.match(text.trimmed());
    if (midnight.hasMatch()) {
        const QDate day = QDate::fromString(midnight.captured(1), Qt::ISODate);
        return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
    }
    const auto at = parseClientDateTime(text);
    if (!at)
        return std::nullopt;
    return toLocal(*at).date();
}
