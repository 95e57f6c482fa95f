#pragma once
// Exact shilling amounts: kept as whole cents, written as decimal text ("45000.00").

#include <QString>
#include <optional>

namespace money {
/// "45000", "45000.0", "45000.00" -> 4500000; anything else (signs, exponents, more than two
/// decimals, overflow) -> nothing.
std::optional<qint64> parseCents(const QString& text);
/// 4500000 -> "45000.00"
QString format(qint64 cents);
} // namespace money
