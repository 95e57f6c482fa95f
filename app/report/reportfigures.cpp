/*
 * Derives the report's four key figures from the answer and formats them, the rate count and each
 * rate card as page texts. Missing or non-numeric parts count as 0. Profit is always computed here
 * as revenue less expenses. Counts that the server sends as text choose their plural form from
 * their own number.
 */
#include "reportfigures.h"

#include "chartscale.h"
#include "format/format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>

using namespace Qt::StringLiterals;

namespace reportfigures {

KeyFigures keyFigures(const QJsonObject& report) {
    KeyFigures figures;
    figures.revenue =
        chartscale::figure(report.value("revenues"_L1).toObject().value("totalRevenue"_L1));
    // The number of booking entries, not a figure from the server.
    figures.bookings = report.value("bookings"_L1).toArray().size();
    figures.expenses =
        chartscale::figure(report.value("expenses"_L1).toObject().value("expensesValue"_L1));
    // For revenue 510000 and expenses 72500.5 the profit is 437499.5; it may be negative.
    figures.profit = figures.revenue - figures.expenses;
    return figures;
}

QString revenueText(double revenue) {
    // For a negative revenue the sign is put after the prefix and the absolute value is formatted.
    if (revenue < 0)
        return u"TZS -"_s + format::fc(std::abs(revenue));
    return u"TZS "_s + format::fc(revenue);
}

QString amountText(double amount) {
    return u"TZS "_s + format::fc(amount);
}

QString rateCountText(qsizetype count) {
    // %n picks the plural form from the count, which is cut to int.
    return QCoreApplication::translate("ReportFigures", "%n Rates", "report entries, one per rate",
                                       int(count));
}

QString countText(const QString& count, const std::function<QString(int)>& pattern) {
    // The count as the server sent it (%1); its number, when it is one, chooses the form.
    bool whole = false;
    // toInt reads only whole-number texts; "3" gives 3, while "3.5" or an empty text fails.
    const int value = count.toInt(&whole);
    // When the text is no whole number, the form for 2 is chosen and the text itself still fills
    // %1.
    return pattern(whole ? value : 2).arg(count);
}

QVariantMap rateCard(const QJsonObject& rate) {
    // Price and value use the "Tsh " prefix, unlike the "TZS " of the key figures.
    return {
        {u"name"_s, format::valueText(rate.value("name"_L1))},
        {u"price"_s, u"Tsh "_s + format::fc(rate.value("price"_L1).toVariant())},
        {u"value"_s, u"Tsh "_s + format::fc(rate.value("bookingValue"_L1).toVariant())},
        {u"count"_s, countText(format::valueText(rate.value("bookingsCount"_L1)),
                               [](int count) {
                                   return QCoreApplication::translate("ReportFigures",
                                                                      "%1 Boookings",
                                                                      "bookings of a rate", count);
                               })},
    };
}

} // namespace reportfigures
