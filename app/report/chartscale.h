// The numbers behind the two report charts: the value axis of the rate chart (which labels name
// ten times the axis value, because the server sends the rates' figures in tens of shillings),
// and the reading of figures that may arrive as numbers or as texts holding numbers.
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace chartscale {

/// The label of the rate chart's value axis at `axisValue`: "0", "100k" ... "900k", "1m",
/// "1.5m" ... "9.5m", "10m", "15m", "20m" at the values of the scale; empty everywhere else.
QString valueAxisLabel(double axisValue);

/// The axis values from 0 up to `top` (inclusive) that carry a label, ascending.
QList<double> labelledValues(double top);

/// The top of the value axis for a largest figure: the next value of the scale at or above it,
/// at least 10 000; beyond 2 000 000 the next multiple of 500 000.
double axisCeiling(double largestFigure);

/// A figure as the charts read it: a number, or a text holding a number; anything else is 0.
double figure(const QJsonValue& value);
/// The figure at `index` of `list`; 0 when the list is shorter.
double figureAt(const QJsonArray& list, qsizetype index);

/// The rate chart's tooltip for a bar of height `axisValue`: the money it stands for (ten times
/// the axis value), "TZS " and the amount format.
QString barTooltip(double axisValue);

} // namespace chartscale
