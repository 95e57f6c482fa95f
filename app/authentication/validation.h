// Field rules shared by the sign-in, reset and change-password forms.
#pragma once

#include <QString>

namespace validation {

/// Empty when `phone` is exactly 12 digits; otherwise the message shown under the field.
QString phoneNumberError(const QString& phone);
/// Empty when `text` is not empty; otherwise "This field must not be empty".
QString requiredError(const QString& text);
/// The confirmation rule: required, then equal (case-sensitive) to the new password.
QString confirmPasswordError(const QString& confirmation, const QString& newPassword);

} // namespace validation
