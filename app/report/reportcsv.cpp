/*
 * Writes the day's report as CSV text: a bookings section, an expenses section and a key-figures
 * section, each with a title row and a header row and separated by blank rows. Cells are escaped
 * with textCell before row joins them. Amounts are written as plain decimals. Settlement sums each
 * booking's payment records by status. The result is UTF-8 with a byte-order mark.
 */
#include "reportcsv.h"

#include "format/format.h"
#include "reportfigures.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace reportcsv {

namespace {

// Three decimals, then trailing zeros and a bare point are cut: 72500.5 gives "72500.500", then
// "72500.5"; 135000 gives "135000". More decimals are rounded to three.
QString plainDecimal(double value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A small negative such as -0.0004 becomes "-0.000" and then "-0", so that case is written as
    // "0".
    return text == "-0"_L1 ? u"0"_s : text;
}

// The cells are joined as they are, so each one must already be escaped; every row ends in CRLF.
QString row(const QStringList& cells) {
    return cells.join(u',') + "\r\n"_L1;
}

/// What the guest was charged, paid and still owes, from the stay's payment records.
struct Settlement {
    double paid = 0;
    double pending = 0;
};

// Each payment's charge is added under its status, "Paid" or "Pending"; records with any other
// status count in neither. A charge that is no number counts as 0.
Settlement settlement(const QJsonObject& ticket) {
    Settlement s;
    for (const QJsonValue& entry : ticket.value("tickets"_L1).toArray()) {
        const QJsonObject payment = entry.toObject();
        const double charge = format::toNumber(payment.value("charge"_L1).toVariant()).value_or(0);
        const QString status = payment.value("status"_L1).toString();
        if (status == "Paid"_L1)
            s.paid += charge;
        else if (status == "Pending"_L1)
            s.pending += charge;
    }
    return s;
}

QString nameOf(const QJsonValue& record) {
    return format::valueText(record.toObject().value("name"_L1));
}

} // namespace

QString textCell(const QString& text) {
    QString cell = text;
    // The quote is prefixed before the quoting step, so it ends up inside the quotes: "-5, net"
    // becomes "'-5, net" and then "\"'-5, net\"".
    if (!cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()))
        cell.prepend(u'\'');
    // Only these characters force quoting; a plain text such as "Room 4" is written bare.
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') ||
        cell.contains(u'\r')) {
        // Inner quotes are doubled before wrapping: he said "hi" becomes "he said ""hi""".
        cell.replace(u"\""_s, u"\"\""_s);
        cell = u'"' + cell + u'"';
    }
    return cell;
}

QString amountCell(const QJsonValue& amount) {
    const std::optional<double> number = format::toNumber(amount.toVariant());
    // An empty cell rather than 0, so a missing amount stays visibly blank in the sheet.
    return number ? plainDecimal(*number) : QString();
}

namespace {

/// A title or header cell in the user's language: the file is read by people, nothing reads it
/// back.
QString label(const char* text) {
    // The translated text is escaped too, since a translation may hold a comma or start with a
    // formula sign.
    return textCell(QCoreApplication::translate("ReportCsv", text));
}

} // namespace

QByteArray reportCsv(const QJsonObject& report, const QString& dayShown) {
    QString out;
    // The day as the page shows it, with its outer spaces trimmed, beside the title.
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Report")), textCell(dayShown.trimmed())});
    out += "\r\n"_L1;

    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Bookings"))});
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Code")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Guest")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Rate")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Room")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Nights")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Charge")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Paid")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Pending")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Channel"))});
    for (const QJsonValue& entry : report.value("bookings"_L1).toArray()) {
        const QJsonObject ticket = entry.toObject();
        const Settlement s = settlement(ticket);
        // A booking whose "employee" is missing or is an empty object counts as online; any
        // recorded employee makes it a walk-in.
        const bool online = ticket.value("employee"_L1).toObject().isEmpty();
        out += row({
            textCell(format::valueText(ticket.value("identity"_L1))),
            textCell(format::valueText(ticket.value("customerName"_L1))),
            textCell(nameOf(ticket.value("rate"_L1))),
            textCell(nameOf(ticket.value("room"_L1))),
            amountCell(ticket.value("stayDuration"_L1)),
            amountCell(ticket.value("chargeAmount"_L1)),
            plainDecimal(s.paid),
            plainDecimal(s.pending),
            online ? label(QT_TRANSLATE_NOOP("ReportCsv", "Online"))
                   : label(QT_TRANSLATE_NOOP("ReportCsv", "Walk-in")),
        });
    }
    out += "\r\n"_L1;

    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Expenses"))});
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Item")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Amount")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Recorded")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Employee"))});
    const QJsonObject expenses = report.value("expenses"_L1).toObject();
    for (const QJsonValue& entry : expenses.value("expenses"_L1).toArray()) {
        const QJsonObject expense = entry.toObject();
        out += row({
            textCell(format::valueText(expense.value("item"_L1))),
            amountCell(expense.value("amount"_L1)),
            textCell(format::valueText(expense.value("created_at"_L1))),
            textCell(nameOf(expense.value("employee"_L1))),
        });
    }
    out += "\r\n"_L1;

    // The same figures the page shows, so the file and the screen agree.
    const reportfigures::KeyFigures figures = reportfigures::keyFigures(report);
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Key figures"))});
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Figure")),
                label(QT_TRANSLATE_NOOP("ReportCsv", "Amount"))});
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Revenue")), plainDecimal(figures.revenue)});
    out +=
        row({label(QT_TRANSLATE_NOOP("ReportCsv", "Bookings")), QString::number(figures.bookings)});
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Expenses")), plainDecimal(figures.expenses)});
    out += row({label(QT_TRANSLATE_NOOP("ReportCsv", "Profit")), plainDecimal(figures.profit)});

    // These three bytes are the UTF-8 byte-order mark, put before the encoded text.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString suggestedFileName(const QDate& day) {
    // The day in ISO form (year-month-day), so the files sort by date.
    return u"tesmor-report-"_s + day.toString(Qt::ISODate) + u".csv"_s;
}

} // namespace reportcsv
