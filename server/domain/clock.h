#pragma once
// Time as the facility sees it: instants are stored as UTC milliseconds; every date-time text
// that a client sends is wall time in the facility's zone.

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

class FacilityClock {
public:
    explicit FacilityClock(const QString& zoneId);

    const QTimeZone& zone() const { return m_zone; }
    qint64 nowMs() const;
    QDate today() const;
    /// Milliseconds of the first instant of `day` in the facility's zone.
    qint64 startOfDayMs(const QDate& day) const;
    qint64 msAt(const QDate& day, const QTime& time) const;
    /// "yyyy-MM-ddTHH:mm:ss.zzz", wall time of the facility without an offset.
    QString formatLocal(qint64 ms) const;
    /// The same text into `text`, for writers that take bytes; false (nothing written) for a
    /// year outside 0..9999, which only the QString form writes.
    bool formatLocal(qint64 ms, char (&text)[23]) const;
    QDateTime toLocal(qint64 ms) const;
    /// The facility's calendar day of the instant, as days since 1970-01-01: days in the same
    /// order as `toLocal(ms).date()`, without making a QDateTime.
    qint64 localDay(qint64 ms) const;

    /// The day meant by a client's "date": "Today", a local "yyyy-MM-dd HH:mm:ss.zzz" with
    /// optional microseconds, or the UTC form ending in "Z": midnight UTC is the calendar day
    /// written, any other UTC time the facility's day of that instant.
    std::optional<QDate> parseClientDay(const QString& text) const;
    /// A local date-time text of the client (same forms as above) as an instant.
    std::optional<qint64> parseClientDateTime(const QString& text) const;

private:
    /// The zone's offset from UTC at the instant `ms`, in seconds.
    int offsetSecondsAt(qint64 ms) const;

    QTimeZone m_zone;
    quint64 m_serial; ///< this clock's key in the per-thread offset cache
};
