// The booking rules that the views of this folder (and the ticket sheets) need while drawing:
// the panel's lines of a split, the split as sent, the default decimal text, the nights labels.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class BookingRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The panel's lines of a split (see payment::panelLines).
    Q_INVOKABLE static QVariantList panelLines(const QVariantMap& split);
    /// The split as the JSON text sent under "paymentType".
    Q_INVOKABLE static QString splitText(const QVariantMap& split);
    /// The default text of a decimal number ("135000.0").
    Q_INVOKABLE static QString decimalText(double value);
    /// The nights text with " Night"/" Nights" (or another singular, " Day").
    Q_INVOKABLE static QString nightsLabel(const QString& nightsText,
                                           const QString& singular = QStringLiteral("Night"));
};
