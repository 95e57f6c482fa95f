// The payment split map: how a total is paid over cash, mobile money, card and debt. Every
// sheet that takes money (a new booking, an extension, a debt collection) sends it as JSON text
// under "paymentType", always with the four methods in this order.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace payment {

/// "cash", "mobile", "card", "debt": the order of the map and of every list of methods.
const QStringList& methodKeys();
/// "Cash Payment", "Mobile Money Payment", "Card Payment", "Debt".
QString sheetTitle(const QString& method);
/// "Cash", "Mobile Money", "Card Payment", "Debt".
QString panelLabel(const QString& method);

inline const QString fullAmount = QStringLiteral("Full Amount");
inline const QString partialPayment = QStringLiteral("Partial Payment");

/// A new sheet's split: cash chosen, the other three not, every amount "0", every mode partial.
QVariantMap startValue();
/// The split as JSON text: the four methods in order, each {"amount", "mode", "selection"}.
/// A method missing from `split` is written as not chosen with "0".
QString splitText(const QVariantMap& split);

/// An amount field's text as a number of whole cents; nullopt when it is not a number, is
/// negative or has parts of a cent.
std::optional<qint64> amountCents(const QString& text);
/// A decimal rounded to whole cents (binary fractions such as 0.1 + 0.2 land on 30).
qint64 toCents(double amount);

/// The lines of the panel: for each chosen method whose amount is not the text "0", in order,
/// {"method", "label", "amount" (the amount as a number, 0 when not one)}.
QVariantList panelLines(const QVariantMap& split);

} // namespace payment
