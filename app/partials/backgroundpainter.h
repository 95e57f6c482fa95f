#pragma once

// Decorative painting: random colour bands under 200 random circles. Used as the picture of
// the signed-in employee; every paint gives a new picture.

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QRandomGenerator;

class BackgroundPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BackgroundPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    /// Paints the picture onto `painter` over `size` with `random` as the source of chance.
    static void paintPicture(QPainter* painter, const QSizeF& size, QRandomGenerator& random);

    static constexpr qreal bandHeight = 600;
    static constexpr int circleCount = 200;
    static constexpr qreal smallestRadius = 20;
    static constexpr qreal largestRadius = 100;
};
