#include "domain/clock.h"

#include <QRegularExpression>
#include <array>
#include <atomic>
#include <limits>

namespace {
// Each clock's number in the offset cache; an address could be reused by a clock of another zone.
std::atomic<quint64> clocksMade{0};
} // namespace

FacilityClock::FacilityClock(const QString& zoneId)
    : m_zone(zoneId.toUtf8())
    , m_serial(++clocksMade) {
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

int FacilityClock::offsetSecondsAt(qint64 ms) const {
    // A zone keeps one offset from one transition to the next, and the zone's own lookup is the
    // costly part of a date-time text: each lookup here keeps the span of its instant (most
    // zones now have one span from their last change on), so a list of records looks the zone
    // up once or twice per thread, whatever the spread of its instants.
    struct Span {
        quint64 clock = 0;
        qint64 from = 0; // first instant of the span
        qint64 to = 0;   // first instant after it
        int offset = 0;
    };
    thread_local std::array<Span, 8> spans;
    thread_local size_t nextSpan = 0;
    for (const Span& span : spans) {
        if (span.clock == m_serial && ms >= span.from && ms < span.to)
            return span.offset;
    }
    constexpr qint64 earliest = std::numeric_limits<qint64>::min();
    constexpr qint64 latest = std::numeric_limits<qint64>::max();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    Span span{m_serial, earliest, latest, m_zone.offsetFromUtc(at)};
    if (m_zone.hasTransitions()) {
        // The last change at or before `ms`, and the first after it.
        const QTimeZone::OffsetData before = m_zone.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData after = m_zone.nextTransition(at);
        if (before.atUtc.isValid())
            span.from = before.atUtc.toMSecsSinceEpoch();
        if (after.atUtc.isValid())
            span.to = after.atUtc.toMSecsSinceEpoch();
        if (span.from > ms || span.to <= ms) // not what a zone should answer: keep only `ms`
            span.from = ms, span.to = ms + 1;
    }
    spans[nextSpan] = span;
    nextSpan = (nextSpan + 1) % spans.size();
    return span.offset;
}

qint64 FacilityClock::localDay(qint64 ms) const {
    constexpr qint64 dayMs = 86400000;
    const qint64 local = ms + qint64(offsetSecondsAt(ms)) * 1000;
    return local >= 0 ? local / dayMs : (local - dayMs + 1) / dayMs;
}

bool FacilityClock::formatLocal(qint64 ms, char (&text)[23]) const {
    const qint64 local = ms + qint64(offsetSecondsAt(ms)) * 1000;
    constexpr qint64 dayMs = 86400000;
    qint64 days = local / dayMs;
    qint64 inDay = local % dayMs;
    if (inDay < 0) {
        inDay += dayMs;
        --days;
    }
    // Civil date of a count of days since 1970-01-01 (proleptic Gregorian calendar).
    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const qint64 year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999)
        return false;
    const auto put = [&text](int at, qint64 value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            text[at + i] = char('0' + value % 10);
            value /= 10;
        }
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, day, 2);
    text[10] = 'T';
    put(11, inDay / 3600000, 2);
    text[13] = ':';
    put(14, inDay / 60000 % 60, 2);
    text[16] = ':';
    put(17, inDay / 1000 % 60, 2);
    text[19] = '.';
    put(20, inDay % 1000, 3);
    return true;
}

QString FacilityClock::formatLocal(qint64 ms) const {
    char text[23];
    if (!formatLocal(ms, text))
        return toLocal(ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    return QString::fromLatin1(text, 23);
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
