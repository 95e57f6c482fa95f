/*
 * Labels the rate chart's value axis from one fixed ascending scale, chooses the axis top from the
 * largest figure, and reads figures that may be numbers or numeric texts. All three axis functions
 * walk the same table in order, so the labels they give and the tops they choose always agree.
 */
#include "chartscale.h"

#include "format/format.h"

#include <QVariant>
#include <cmath>

namespace chartscale {

namespace {

struct ScaleMark {
    double value;
    const char* label;
};

// Axis value → label. The label names ten times the axis value.
constexpr ScaleMark kScale[] = {
    {0, "0"},         {10000, "100k"},  {20000, "200k"},  {30000, "300k"},  {40000, "400k"},
    {50000, "500k"},  {60000, "600k"},  {70000, "700k"},  {80000, "800k"},  {90000, "900k"},
    {100000, "1m"},   {150000, "1.5m"}, {200000, "2m"},   {250000, "2.5m"}, {300000, "3m"},
    {350000, "3.5m"}, {400000, "4m"},   {450000, "4.5m"}, {500000, "5m"},   {550000, "5.5m"},
    {600000, "6m"},   {650000, "6.5m"}, {700000, "7m"},   {750000, "7.5m"}, {800000, "8m"},
    {850000, "8.5m"}, {900000, "9m"},   {950000, "9.5m"}, {1000000, "10m"}, {1500000, "15m"},
    {2000000, "20m"},
};

// The smallest axis top that axisCeiling returns while the largest figure lies inside the scale.
constexpr double kLeastTop = 10000;
// Past the table's last value (2 000 000), tops are rounded up to multiples of this.
constexpr double kStepBeyondScale = 500000;

} // namespace

QString valueAxisLabel(double axisValue) {
    for (const ScaleMark& mark : kScale) {
        // Only exact matches are labelled, so a value between two marks gets the empty text.
        if (mark.value == axisValue)
            return QString::fromLatin1(mark.label);
    }
    return {};
}

QList<double> labelledValues(double top) {
    QList<double> values;
    for (const ScaleMark& mark : kScale) {
        // The table is ascending, so the list comes out ascending; a negative top gives an empty
        // list.
        if (mark.value <= top)
            values.append(mark.value);
    }
    return values;
}

double axisCeiling(double largestFigure) {
    for (const ScaleMark& mark : kScale) {
        // Marks below kLeastTop are skipped: 0 gives 10000, 12000 gives 20000, 1200000 gives
        // 1500000.
        if (mark.value >= kLeastTop && largestFigure <= mark.value)
            return mark.value;
    }
    // Only reached past 2 000 000: 2300000 / 500000 = 4.6, ceil 5, top 2500000.
    return std::ceil(largestFigure / kStepBeyondScale) * kStepBeyondScale;
}

double figure(const QJsonValue& value) {
    // A value that toNumber cannot read gives 0, so a chart never holds a missing point.
    return format::toNumber(value.toVariant()).value_or(0.0);
}

double figureAt(const QJsonArray& list, qsizetype index) {
    return index >= 0 && index < list.size() ? figure(list.at(index)) : 0.0;
}

QString barTooltip(double axisValue) {
    // An axis value of 15000 shows the amount of 150000 after "TZS ".
    return QStringLiteral("TZS ") + format::fc(axisValue * 10);
}

} // namespace chartscale
