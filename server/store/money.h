#pragma once
// Exact shilling amounts: kept as whole cents, written as decimal text ("45000.00"), bounded to
// what one lodge's amount can be, and added or multiplied only with a check for overflow.

#include <QString>
#include <optional>

namespace money {
/// The largest amount the server takes or works out: TZS 1,000,000,000.00 (one thousand million
/// shillings) per price, cost, charge, part of a split or expense.
inline constexpr qint64 kMaxCents = 100'000'000'000;

/// "45000", "45000.0", "45000.00", "45000.000" -> 4500000: digits, at most two decimals that are
/// not zeros; anything else (signs, exponents, a part of a cent, more than 15 digits before the
/// point) -> nothing. The bound is not applied here.
std::optional<qint64> parseCents(const QString& text);
/// 4500000 -> "45000.00"
QString format(qint64 cents);
/// The same text at the end of `text`; gives where it starts.
qsizetype format(qint64 cents, char (&text)[24]);

/// Within 0 .. kMaxCents.
inline bool withinBound(qint64 cents) {
    return cents >= 0 && cents <= kMaxCents;
}
/// a + b, or nothing when it does not fit.
std::optional<qint64> add(qint64 a, qint64 b);
/// cents × times, or nothing when it does not fit.
std::optional<qint64> multiply(qint64 cents, qint64 times);
} // namespace money
