/*
 * Forwards each QML call unchanged to the payment and stay helpers, so views reach these rules
 * through one stateless singleton.
 */
#include "payment/bookingrules.h"

#include "payment/paymentsplit.h"
#include "stay/staychoice.h"

QVariantList BookingRules::panelLines(const QVariantMap& split) {
    return payment::panelLines(split);
}

QString BookingRules::splitText(const QVariantMap& split) {
    return payment::splitText(split);
}

QString BookingRules::decimalText(double value) {
    return stay::decimalText(value);
}

QString BookingRules::nightsLabel(const QString& nightsText, const QString& singular) {
    return stay::nightsLabel(nightsText, singular);
}
