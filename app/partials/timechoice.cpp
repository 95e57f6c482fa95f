/*
 * Keeps the picker's time as "HH:mm" text and maps it to and from positions in the hour and minute
 * lists.
 */
#include "timechoice.h"

#include <QTime>

using namespace Qt::StringLiterals;

QString TimeChoice::normalized(const QString& text) {
    // "10:00" and "10:00:00" are both a time of day; the picker keeps hours and minutes.
    QTime time = QTime::fromString(text.trimmed(), u"HH:mm"_s);
    if (!time.isValid())
        time = QTime::fromString(text.trimmed(), u"HH:mm:ss"_s);
    // Example: "10:00:00" fails the first format, parses with seconds, and comes back as "10:00".
    return time.isValid() ? time.toString(u"HH:mm"_s) : QString();
}

void TimeChoice::setTime(const QString& time) {
    QString value = normalized(time);
    if (value.isEmpty())
        value = u"10:00"_s;
    // Unreadable text has already become "10:00", so no signal fires when that is already the
    // time.
    if (value == m_time)
        return;
    m_time = value;
    Q_EMIT timeChanged();
}

static QStringList twoDigitNumbers(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(u"%1"_s.arg(i, 2, 10, QLatin1Char('0')));
    return list;
}

QStringList TimeChoice::hours() {
    return twoDigitNumbers(24);
}

QStringList TimeChoice::minutes() {
    return twoDigitNumbers(60);
}

void TimeChoice::choose(int hourIndex, int minuteIndex) {
    // Out-of-range positions change nothing; (7, 5) becomes "07:05".
    if (hourIndex < 0 || hourIndex > 23 || minuteIndex < 0 || minuteIndex > 59)
        return;
    setTime(u"%1:%2"_s.arg(hourIndex, 2, 10, QLatin1Char('0'))
                .arg(minuteIndex, 2, 10, QLatin1Char('0')));
}
