// The day's report as a CSV file for the facility's accountant: a section of bookings, one of
// expenses and one of the four key figures, each under its own title and header row. UTF-8 with
// a byte-order mark (so spreadsheet programs read names in any script), CRLF line ends, amounts
// as plain decimals.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace reportcsv {

/// One text cell: quoted when it holds a comma, a quote or a line break (quotes doubled); a text
/// that a spreadsheet would run as a formula (starting with =, +, -, @, tab or carriage return)
/// gets a leading single quote.
QString textCell(const QString& text);
/// An amount as a plain decimal ("135000", "72500.5", "-1500"); empty when it is no number.
QString amountCell(const QJsonValue& amount);

/// The whole file for a report answer and the day it covers (as the page shows it).
QByteArray reportCsv(const QJsonObject& report, const QString& dayShown);

/// A file name to offer for the day: "tesmor-report-2024-03-05.csv".
QString suggestedFileName(const QDate& day);

} // namespace reportcsv
