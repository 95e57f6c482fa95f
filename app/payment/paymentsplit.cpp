/*
 * Holds the payment split's rules: the fixed order and names of the four methods, the starting
 * split, the JSON text sent for a split, and the cent arithmetic that checks amounts. splitText
 * and panelLines walk methodKeys() in order, so their output never depends on the map's order.
 * splitText fills a missing entry with amount "0", partial mode and no selection, while panelLines
 * skips it.
 */
#include "payment/paymentsplit.h"

#include "format/format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace payment {

namespace {

QString jsonString(const QString& text) {
    // Wrapping the text in a one-element array gets JSON escaping; cutting the surrounding
    // brackets leaves a quoted, escaped string, so cash becomes "cash" with its quotes.
    QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString amountOf(const QVariant& value) {
    // Amounts are always sent as JSON strings, and a missing one as "0".
    if (!value.isValid() || value.isNull())
        return QStringLiteral("0");
    return format::valueText(value);
}

} // namespace

const QStringList& methodKeys() {
    static const QStringList keys{QStringLiteral("cash"), QStringLiteral("mobile"),
                                  QStringLiteral("card"), QStringLiteral("debt")};
    return keys;
}

QString sheetTitle(const QString& method) {
    if (method == QLatin1String("cash"))
        return QCoreApplication::translate("Payment", "Cash Payment");
    if (method == QLatin1String("mobile"))
        return QCoreApplication::translate("Payment", "Mobile Money Payment");
    if (method == QLatin1String("card"))
        return QCoreApplication::translate("Payment", "Card Payment");
    if (method == QLatin1String("debt"))
        return QCoreApplication::translate("Payment", "Debt");
    // An unknown key is shown as it is.
    return method;
}

QString panelLabel(const QString& method) {
    if (method == QLatin1String("cash"))
        return QCoreApplication::translate("Payment", "Cash");
    if (method == QLatin1String("mobile"))
        return QCoreApplication::translate("Payment", "Mobile Money");
    if (method == QLatin1String("card"))
        return QCoreApplication::translate("Payment", "Card Payment");
    if (method == QLatin1String("debt"))
        return QCoreApplication::translate("Payment", "Debt");
    return method;
}

QVariantMap startValue() {
    // Cash starts out chosen, and every amount is "0" in partial mode.
    QVariantMap split;
    for (const QString& key : methodKeys())
        split.insert(key, QVariantMap{{QStringLiteral("amount"), QStringLiteral("0")},
                                      {QStringLiteral("mode"), partialPayment},
                                      {QStringLiteral("selection"), key == QLatin1String("cash")}});
    return split;
}

QString splitText(const QVariantMap& split) {
    QStringList methods;
    for (const QString& key : methodKeys()) {
        const QVariantMap entry = split.value(key).toMap();
        const QString mode = entry.contains(QStringLiteral("mode"))
                                 ? entry.value(QStringLiteral("mode")).toString()
                                 : partialPayment;
        const bool selection = entry.value(QStringLiteral("selection")).toBool();
        // The key, amount and mode go out as escaped JSON strings, and selection as a bare true or
        // false.
        methods << QStringLiteral("%1:{\"amount\":%2,\"mode\":%3,\"selection\":%4}")
                       .arg(jsonString(key), jsonString(amountOf(entry.value("amount"))),
                            jsonString(mode),
                            selection ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return QLatin1Char('{') + methods.join(QLatin1Char(',')) + QLatin1Char('}');
}

qint64 toCents(double amount) {
    // Rounds to the nearest cent, so 0.1, which is 10.000000000000002 after multiplying by 100 in
    // doubles, gives 10.
    return std::llround(amount * 100.0);
}

std::optional<qint64> amountCents(const QString& text) {
    const std::optional<double> number = format::toNumber(text);
    // The 1e13 cap keeps cents below 1e15, where a double still holds every whole number exactly
    // and llround cannot overflow.
    if (!number || *number < 0 || *number > 1e13)
        return std::nullopt;
    const double cents = *number * 100.0;
    const qint64 whole = std::llround(cents);
    // A decimal text of whole cents lands within a hair of a whole number ("0.333" does not).
    // The hair is the rounding of a double, about 1e-16 of the value: a tolerance relative to
    // the amount any larger would let a third of a cent through on amounts of a few thousand.
    if (std::abs(cents - double(whole)) > std::max(1e-6, 1e-12 * std::abs(cents)))
        return std::nullopt;
    return whole;
}

QVariantList panelLines(const QVariantMap& split) {
    QVariantList lines;
    for (const QString& key : methodKeys()) {
        const QVariantMap entry = split.value(key).toMap();
        if (entry.isEmpty())
            continue;
        const QVariant selection = entry.value(QStringLiteral("selection"));
        // Only a selection that is a boolean false drops the entry; a missing or non-boolean
        // selection keeps it.
        if (selection.typeId() == QMetaType::Bool && !selection.toBool())
            continue;
        const QVariant amount = entry.value(QStringLiteral("amount"));
        // Only the exact string "0" counts as nothing; "0.00" or a numeric 0 still shows as a
        // line.
        if (amount.typeId() == QMetaType::QString && amount.toString() == QLatin1String("0"))
            continue;
        lines << QVariantMap{{QStringLiteral("method"), key},
                             {QStringLiteral("label"), panelLabel(key)},
                             {QStringLiteral("amount"), format::toNumber(amount).value_or(0.0)}};
    }
    return lines;
}

} // namespace payment
