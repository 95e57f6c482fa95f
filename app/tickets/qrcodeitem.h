// Draws the QR code of a text (a booking code) in one colour, square modules filling the
// largest square that fits the item.
#pragma once

#include "qrcode.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(QrCode)
    /// The text the code carries.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// Colour of the dark modules; the light ones stay transparent.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Modules on each side; 0 when there is nothing to draw.
    Q_PROPERTY(int moduleCount READ moduleCount NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int moduleCount() const { return m_modules.size; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void colorChanged();

private:
    QString m_text;
    QColor m_color = Qt::black;
    qrcode::Modules m_modules;
};
