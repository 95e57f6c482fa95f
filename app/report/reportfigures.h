// The report's four key figures and the texts the page shows for them and for its panels. The
// figures come from the answer as the server sends them, no rounding before formatting.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace reportfigures {

struct KeyFigures {
    double revenue = 0;     ///< "revenues" "totalRevenue"
    qsizetype bookings = 0; ///< the number of "bookings"
    double expenses = 0;    ///< "expenses" "expensesValue"
    double profit = 0;      ///< revenue less expenses
};

KeyFigures keyFigures(const QJsonObject& report);

/// "TZS 1,500", and for a negative revenue "TZS -1,500" (the sign before the formatted
/// absolute value).
QString revenueText(double revenue);
/// "TZS " and the amount format, a negative value with the format's own sign.
QString amountText(double amount);
/// "1 Rate", "0 Rates", "2 Rates".
QString rateCountText(qsizetype count);
/// A count sent as text followed by its noun: \a pattern gives the words for a number (a
/// translated text with %1 for the count), chosen by the count when it is a whole number.
QString countText(const QString& count, const std::function<QString(int)>& pattern);
/// The texts of one rate card: name, price ("Tsh 45,000"), value ("Tsh 135,000") and count
/// ("3 Boookings", as the system has always spelt it).
QVariantMap rateCard(const QJsonObject& rate);

} // namespace reportfigures
