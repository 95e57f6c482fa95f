// The Format singleton: the formatting functions of format.h for the views.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class Formatter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString fc(const QVariant& amount) const;
    Q_INVOKABLE QString md(const QVariant& dateTime) const;
    Q_INVOKABLE QString mdTime(const QVariant& dateTime) const;
    Q_INVOKABLE QString mdDayMonth(const QVariant& dateTime) const;
    Q_INVOKABLE QString toCapitalized(const QVariant& text) const;
    /// The extension form: runs of blanks collapse, a leading blank survives.
    Q_INVOKABLE QString toTitleCaseExtension(const QVariant& text) const;
    /// The plain form: leading, trailing and repeated blanks disappear.
    Q_INVOKABLE QString toTitleCase(const QVariant& text) const;
    Q_INVOKABLE QString truncateString(const QVariant& text) const;
    /// English words of a whole number or numeric text; anything else as received.
    Q_INVOKABLE QString numberWords(const QVariant& number) const;
    /// Any value as text (ids, counts, times as the server sent them).
    Q_INVOKABLE QString text(const QVariant& value) const;
    /// Day/month/year without leading zeros.
    Q_INVOKABLE QString dayMonthYear(const QDate& date) const;
};
