/*
 * Renders a booking as a one-page A5 PDF with a QPainter over a QPdfWriter, writing into a
 * QSaveFile. The file is committed only after painting ends without error. A small Page helper
 * keeps a vertical cursor: each line, field or rule draws at the cursor and moves it down, so the
 * order of calls is the order on paper. Money sums are kept in integer cents. The payment list
 * stops early to leave room for the totals and footer.
 */
#include "receipt.h"

#include "format/format.h"
#include "tickets/qrcode.h"
#include "ticketview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

using namespace Qt::StringLiterals;
using ticketview::text;

namespace receipt {

namespace {

// Rounds to the nearest whole cent, so 1500.5 becomes 150050. An amount that cannot be read as a
// number counts as 0, so such a record adds nothing to the sums.
qint64 cents(const QJsonValue& amount) {
    const std::optional<double> value = format::toNumber(amount.toVariant());
    return value ? qint64(std::llround(*value * 100)) : 0;
}

QString money(double amount) {
    return "Tsh "_L1 + format::fc(amount);
}

/// Draws the receipt line by line from the top of the page.
class Page {
public:
    // The cursor starts at the area's top, in the painter device's units.
    Page(QPainter& painter, const QRectF& area)
        : m_painter(painter)
        , m_area(area)
        , m_y(area.top()) {}

    qreal y() const { return m_y; }
    qreal bottom() const { return m_area.bottom(); }
    // Moves the cursor without drawing; used to clear the QR code's height below the header lines.
    void skip(qreal height) { m_y += height; }

    enum class Weight { Regular, Bold };

    /// One line: `left` at the left edge (from `indent`), `right` at the right edge.
    void line(const QString& left, const QString& right = {}, int pointSize = 10,
              Weight weight = Weight::Regular, qreal indent = 0) {
        // The painter's font is changed for good, so every line sets its own size and weight
        // rather than relying on the previous one.
        QFont font = m_painter.font();
        font.setPointSizeF(pointSize);
        font.setBold(weight == Weight::Bold);
        m_painter.setFont(font);
        // Metrics are taken against the PDF device, so heights are in its 300 dpi units and not
        // the screen's.
        const QFontMetricsF metrics(font, m_painter.device());
        const qreal height = metrics.height();
        const QRectF row(m_area.left() + indent, m_y, m_area.width() - indent, height);
        // When a right-hand text shares the row, the left text is cut with an ellipsis at 62% of
        // the row, leaving the rest to the right text. Alone, it may use the full width.
        m_painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                           metrics.elidedText(left, Qt::ElideRight,
                                              right.isEmpty() ? row.width() : row.width() * 0.62));
        if (!right.isEmpty())
            m_painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, right);
        // The 1.25 factor adds a quarter-height gap between rows; lineHeight uses the same factor,
        // so space estimates match what line() advances.
        m_y += height * 1.25;
    }

    /// A label and its value on one line.
    void field(const QString& label, const QString& value) {
        line(label, value, 10, Weight::Regular);
    }

    void rule() {
        m_y += m_area.width() * 0.01;
        // save/restore keeps the grey pen to the rule, so the text after it is drawn with the
        // black pen again.
        m_painter.save();
        m_painter.setPen(QPen(QColor(0x99, 0x99, 0x99), m_area.width() * 0.002));
        m_painter.drawLine(QPointF(m_area.left(), m_y), QPointF(m_area.right(), m_y));
        m_painter.restore();
        m_y += m_area.width() * 0.02;
    }

    // Predicts the advance of one line at a size without drawing. It keeps the painter's current
    // family and weight and only changes the size.
    qreal lineHeight(int pointSize) const {
        QFont font = m_painter.font();
        font.setPointSizeF(pointSize);
        return QFontMetricsF(font, m_painter.device()).height() * 1.25;
    }

private:
    QPainter& m_painter;
    QRectF m_area;
    qreal m_y;
};

} // namespace

// Only records whose status is exactly "Paid" or "Pending" count; any other status is left out.
// For example, a Paid 1000.50 and a Pending 250 add 100050 and 25000 cents.
Totals totals(const QJsonObject& ticket) {
    qint64 paid = 0;
    qint64 pending = 0;
    for (const QJsonValue& value : ticket.value("tickets"_L1).toArray()) {
        const QJsonObject payment = value.toObject();
        const QString status = text(payment, u"status"_s);
        if (status == "Paid"_L1)
            paid += cents(payment.value("charge"_L1));
        else if (status == "Pending"_L1)
            pending += cents(payment.value("charge"_L1));
    }
    // The charge is also rounded to cents, and each sum is divided back by 100 only here.
    return {cents(ticket.value("chargeAmount"_L1)) / 100.0, paid / 100.0, pending / 100.0};
}

QString fileName(const QJsonObject& ticket) {
    QString name = text(ticket, u"identity"_s).trimmed();
    // The code is trimmed first, then every character other than a letter, digit, '-' or '_'
    // becomes '-': "AB 12/3" gives "AB-12-3.pdf".
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'-';
    }
    return (name.isEmpty() ? u"booking"_s : name) + ".pdf"_L1;
}

bool write(const QString& path, const QJsonObject& ticket, const QJsonObject& employee,
           QString* error) {
    // Written aside and moved into place at the end: a failed receipt never leaves half a file.
    QSaveFile file(path);
    // Opening fails before anything is drawn; error receives the file's own message when the
    // caller passed one.
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QJsonObject facility = employee.value("facility"_L1).toObject();
    const QString identity = text(ticket, u"identity"_s);
    const QJsonObject rate = ticket.value("rate"_L1).toObject();
    const ticketview::Charges charges = ticketview::charges(ticket);
    const Totals sums = totals(ticket);

    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A5));
    // Sizes below are fractions of area.width() or font metrics in device units, so they stay in
    // proportion to this resolution. The margins are given in millimetres.
    writer.setResolution(300);
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setTitle(QCoreApplication::translate("Receipt", "Receipt %1").arg(identity));
    writer.setCreator(u"Tesmor Manager"_s);

    QPainter painter;
    // Returning before commit leaves the QSaveFile uncommitted, and QSaveFile discards uncommitted
    // output, so the target path is not replaced.
    if (!painter.begin(&writer)) {
        if (error)
            *error = QCoreApplication::translate("Receipt", "The PDF could not be started.");
        return false;
    }
    painter.setPen(Qt::black);
    // The drawable area spans the writer's width and height in device units, starting at the
    // painter's origin.
    const QRectF area(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    Page page(painter, area);

    page.line(text(facility, u"name"_s), {}, 16, Page::Weight::Bold);
    page.line(text(facility, u"location"_s), {}, 10);
    page.rule();

    // The code and its QR code side by side, so the desk can scan the paper at check-in.
    const qreal codeSide = area.width() * 0.28;
    // The QR square, 28% of the page wide, sits at the right edge starting at the cursor; the
    // header lines that follow run down its left side.
    const qreal top = page.y();
    qrcode::paint(painter, qrcode::encode(identity),
                  QRectF(area.right() - codeSide, top, codeSide, codeSide), Qt::black);
    page.line(QCoreApplication::translate("Receipt", "Receipt"), {}, 14, Page::Weight::Bold);
    page.line(QCoreApplication::translate("Receipt", "Booking code: %1").arg(identity.toUpper()),
              {}, 12, Page::Weight::Bold);
    // The raw status is capitalized before the lookup because statusWord matches the capitalized
    // forms.
    page.line(QCoreApplication::translate("Receipt", "Status: %1")
                  .arg(ticketview::statusWord(format::toCapitalized(text(ticket, u"status"_s)))),
              {}, 10);
    page.line(QCoreApplication::translate("Receipt", "Booked: %1")
                  .arg(format::md(text(ticket, u"created_at"_s))),
              {}, 10);
    // If the header text ended above the QR code's bottom, the cursor jumps there: with top 200,
    // side 400 and the cursor at 450, it skips 150. If the text already ran past the bottom, the
    // skip is 0.
    page.skip(qMax<qreal>(0, top + codeSide - page.y()));
    page.rule();

    const QString guest = text(ticket, u"customerName"_s);
    // A customer name of "None" shows the phone number alone; otherwise the phone follows the name
    // in brackets.
    page.field(QCoreApplication::translate("Receipt", "Guest"),
               guest == "None"_L1 ? text(ticket, u"phoneNumber"_s)
                                  : guest + " ("_L1 + text(ticket, u"phoneNumber"_s) + u')');
    page.field(QCoreApplication::translate("Receipt", "Rate"),
               QCoreApplication::translate("Receipt", "%1 - %2 a night", "rate name, price")
                   .arg(format::toTitleCaseExtension(text(rate, u"name"_s)),
                        money(format::toNumber(rate.value("price"_L1).toVariant()).value_or(0))));
    page.field(QCoreApplication::translate("Receipt", "Room"),
               format::toCapitalized(text(ticket.value("room"_L1).toObject(), u"name"_s)));
    page.field(QCoreApplication::translate("Receipt", "Stay"),
               format::md(text(ticket, u"stayStartDate"_s)) + " - "_L1 +
                   format::md(text(ticket, u"stayEndDate"_s)));
    page.field(QCoreApplication::translate("Receipt", "Nights"), charges.durationText);
    page.rule();

    page.line(QCoreApplication::translate("Receipt", "Payments"), {}, 11, Page::Weight::Bold);
    const QJsonArray payments = ticket.value("tickets"_L1).toArray();
    // Room below the list for the totals and the footer.
    const qreal reserved = page.lineHeight(10) * 7 + page.lineHeight(11) * 2;
    qsizetype shown = 0;
    for (const QJsonValue& value : payments) {
        // Each record takes a 9-point and an 8-point line, so a record is drawn only while two
        // 9-point lines still fit above the reserved space. The first record that does not fit
        // ends the list.
        if (page.y() + page.lineHeight(9) * 2 > page.bottom() - reserved)
            break;
        const QJsonObject payment = value.toObject();
        page.line(text(payment, u"channel"_s) + " - "_L1 +
                      ticketview::statusWord(text(payment, u"status"_s)),
                  "Tsh "_L1 + format::fc(payment.value("charge"_L1).toVariant()), 9,
                  Page::Weight::Regular);
        // The record's code and date sit on a second, smaller line, indented by 3% of the page
        // width.
        page.line(text(payment, u"identity"_s) + "   "_L1 +
                      format::md(text(payment, u"created_at"_s)),
                  {}, 8, Page::Weight::Regular, area.width() * 0.03);
        ++shown;
    }
    // An empty list says so; a cut list counts the records left out, using %n for the plural. For
    // example, 12 records with 9 drawn gives 3 more.
    if (payments.isEmpty())
        page.line(QCoreApplication::translate("Receipt", "No payment recorded"), {}, 9);
    else if (shown < payments.size())
        page.line(QCoreApplication::translate("Receipt", "... and %n more payment records", nullptr,
                                              int(payments.size() - shown)),
                  {}, 9);
    page.rule();

    // The pre-discount cost appears only when the charges report a discount.
    if (charges.discounted)
        page.field(QCoreApplication::translate("Receipt", "Cost before discount"),
                   "Tsh "_L1 + charges.totalCostText);
    // The label comes from ticketview::charges, but the amount comes from totals, which is
    // "chargeAmount" rounded to cents.
    page.line(charges.label, money(sums.charge), 11, Page::Weight::Bold);
    page.field(QCoreApplication::translate("Receipt", "Total paid"), money(sums.paid));
    page.line(QCoreApplication::translate("Receipt", "Balance pending"), money(sums.pending), 11,
              Page::Weight::Bold);
    page.rule();

    page.line(
        QCoreApplication::translate("Receipt", "Printed by %1").arg(text(employee, u"name"_s)), {},
        9);
    // A fixed US English locale keeps the month name and AM/PM the same whatever the system
    // language.
    page.line(QLocale(QLocale::English, QLocale::UnitedStates)
                  .toString(QDateTime::currentDateTime(), u"MMM dd, yyyy hh:mm AP"_s),
              {}, 9);

    // end() finishes the PDF into the save file; if it fails, the function returns before commit,
    // so the target is not replaced.
    if (!painter.end()) {
        if (error)
            *error = QCoreApplication::translate("Receipt", "The PDF could not be finished.");
        return false;
    }
    // Only a successful commit() moves the finished file to the path.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace receipt
