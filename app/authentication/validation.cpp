/*
 * Field checks that return an empty string when the text is valid and a translated message
 * otherwise.
 */
#include "validation.h"

#include <QCoreApplication>

namespace validation {

QString phoneNumberError(const QString& phone) {
    bool digitsOnly = true;
    for (const QChar c : phone)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Only ASCII digits count, and the length must be exactly 12: "255123456789" passes, while
    // "+255123456789" (13 characters) and "25512345678" (11) fail.
    if (phone.size() == 12 && digitsOnly)
        return {};
    return QCoreApplication::translate(
        "Validation", "Something is not right with this phone number, Make sure it has 12 digits!");
}

QString requiredError(const QString& text) {
    // Spaces count as text here, so "   " passes.
    return text.isEmpty()
               ? QCoreApplication::translate("Validation", "This field must not be empty")
               : QString();
}

QString confirmPasswordError(const QString& confirmation, const QString& newPassword) {
    if (confirmation.isEmpty())
        return requiredError(confirmation);
    // The comparison is exact: "Secret" and "secret" do not match.
    return confirmation == newPassword
               ? QString()
               : QCoreApplication::translate("Validation", "Password miss match!");
}

} // namespace validation
