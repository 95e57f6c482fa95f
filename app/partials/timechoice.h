// The state of the time picker: a time of day as "HH:MM" (24 hours) chosen from an hour and a
// minute list.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TimeChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The chosen time, "HH:MM"; a text that is no such time reads as "10:00".
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY timeChanged)
    /// "00" to "23" and "00" to "59": the two lists to choose from.
    Q_PROPERTY(QStringList hours READ hours CONSTANT)
    Q_PROPERTY(QStringList minutes READ minutes CONSTANT)
    /// Positions of the time's hour and minute in the lists.
    Q_PROPERTY(int hourIndex READ hourIndex NOTIFY timeChanged)
    Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY timeChanged)

public:
    using QObject::QObject;

    /// The "HH:MM" text of a time, or an empty text when `text` is no time of day.
    static QString normalized(const QString& text);

    QString time() const { return m_time; }
    void setTime(const QString& time);
    static QStringList hours();
    static QStringList minutes();
    int hourIndex() const { return m_time.left(2).toInt(); }
    int minuteIndex() const { return m_time.mid(3, 2).toInt(); }

    /// The hour or minute list changed its choice.
    Q_INVOKABLE void choose(int hourIndex, int minuteIndex);

Q_SIGNALS:
    void timeChanged();

private:
    QString m_time = QStringLiteral("10:00");
};
