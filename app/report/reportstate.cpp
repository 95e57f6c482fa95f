/*
 * Holds the Report page's chosen day and that day's report answer, and turns the answer into the
 * page's texts. start and selectDay set the day and call getRates. getRates numbers each request,
 * so keepReport only takes the newest answer. keepReport keeps the answer or an empty report and
 * feeds the bookings model. Every text is read fresh from the kept report, and a signal is emitted
 * after each change. exportCsv writes that same report to a file.
 */
#include "reportstate.h"

#include "format/format.h"
#include "logging/logging.h"
#include "partials/filedialogs.h"
#include "reportcsv.h"
#include "reportfigures.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>

using namespace Qt::StringLiterals;

ReportState::ReportState(QObject* parent)
    : ScreenState(parent) {
    // The page opens on its loader: the first request goes out as soon as it is shown.
    setLoading(true);
}

// Checks only that each part exists with the right JSON type; the contents of the lists are not
// looked at.
bool ReportState::hasExpectedShape(const QJsonValue& answer) {
    if (!answer.isObject())
        return false;
    const QJsonObject report = answer.toObject();
    return report.value("rates"_L1).isArray() && report.value("bookings"_L1).isArray() &&
           report.value("revenues"_L1).isObject() && report.value("expenses"_L1).isObject() &&
           report.value("expenses"_L1).toObject().value("expenses"_L1).isArray();
}

QString ReportState::dayShown() const {
    return format::dayMonthYear(m_day);
}

void ReportState::start() {
    setTimeRightNow();
    getRates();
}

void ReportState::setTimeRightNow() {
    m_day = QDate::currentDate();
    Q_EMIT dayChanged();
}

void ReportState::getRates() {
    // Without ready() nothing is sent, and the loading flag keeps its current value.
    if (!ready())
        return;
    AppContext* services = app();
    // The facility comes from the employee record kept in the local store and is read again on
    // each request.
    const QJsonObject employee = services->store()->getLocalData(u"employee"_s);
    setLoading(true);
    const FormBody body{
        {u"facility_id"_s, EmployeeData::facilityIdText(employee)},
        {u"date"_s, m_dateSent},
    };
    // The number is raised before sending and captured by the callback; a newer request makes the
    // older callbacks return early.
    const quint64 number = ++m_requestNumber;
    // The loading flag goes off with the answer kept, so the panels are made once, from it.
    services->network()->postNetworkData(
        u"reports/rates"_s, body, this, [] {},
        [this, number](const NetworkResult& result) {
            // A day picked again while this was out: only the
            // last day's answer counts.
            if (number != m_requestNumber)
                return;
            keepReport(result);
        });
}

void ReportState::keepReport(const NetworkResult& result) {
    // Refusals, failures and wrongly shaped answers all count as unusable.
    const bool usable = result.isData() && hasExpectedShape(result.data);
    // Only a data answer with the wrong shape is logged; refusals and failures are not.
    if (!usable && result.isData())
        qCWarning(lcApp) << "The report answer lacks a part the page needs";
    // An unusable answer clears the old report, so hasReport turns false and failed turns true.
    m_report = usable ? result.object() : QJsonObject();
    m_failed = !usable;
    // On failure the model gets an empty list, because the empty report has no "bookings".
    m_bookingModel.setTickets(m_report.value("bookings"_L1).toArray());
    // reportChanged comes before loading ends, so the panels already see the new report when the
    // loader goes away.
    Q_EMIT reportChanged();
    setLoading(false);
}

void ReportState::pickDay(const QDateTime& picked) {
    // The picked moment is turned into local time before its calendar day is taken.
    selectDay(picked.toLocalTime().date());
}

void ReportState::selectDay(const QDate& day) {
    // An invalid day changes nothing and sends nothing.
    if (!day.isValid())
        return;
    m_day = day;
    // After the first pick, the date sent is the server form of the day's start in place of
    // "Today".
    m_dateSent = format::serverDateTime(day.startOfDay());
    Q_EMIT dayChanged();
    getRates();
}

QString ReportState::revenueText() const {
    // Each figure text works out the key figures again from the kept report.
    return reportfigures::revenueText(reportfigures::keyFigures(m_report).revenue);
}

QString ReportState::bookingsText() const {
    return QString::number(reportfigures::keyFigures(m_report).bookings);
}

QString ReportState::profitText() const {
    return reportfigures::amountText(reportfigures::keyFigures(m_report).profit);
}

QString ReportState::expensesText() const {
    return reportfigures::amountText(reportfigures::keyFigures(m_report).expenses);
}

QString ReportState::rateCountText() const {
    return reportfigures::rateCountText(m_report.value("rates"_L1).toArray().size());
}

QVariantList ReportState::rateCards() const {
    QVariantList cards;
    for (const QJsonValue& rate : m_report.value("rates"_L1).toArray())
        cards.append(reportfigures::rateCard(rate.toObject()));
    return cards;
}

QString ReportState::expensesCountText() const {
    const QJsonObject expenses = m_report.value("expenses"_L1).toObject();
    // The count is read as the server's text, so its plural form comes from countText.
    return reportfigures::countText(
        format::valueText(expenses.value("expensesCount"_L1)),
        [](int count) { return tr("%1 Entries", "expenses recorded", count); });
}

QString ReportState::expensesValueText() const {
    const QJsonObject expenses = m_report.value("expenses"_L1).toObject();
    return u"Tsh "_s + format::fc(expenses.value("expensesValue"_L1).toVariant());
}

QVariantList ReportState::expenses() const {
    // The raw expense records, converted for QML as they came.
    return m_report.value("expenses"_L1).toObject().value("expenses"_L1).toArray().toVariantList();
}

QString ReportState::exportFileName() const {
    return reportcsv::suggestedFileName(m_day);
}

QUrl ReportState::exportFolder() {
    return QUrl::fromLocalFile(filedialogs::saveFolder());
}

QUrl ReportState::exportFile() const {
    return filedialogs::saveProposal(exportFileName());
}

void ReportState::showDatesSelector() {
    Q_EMIT datePickerRequested();
}

void ReportState::requestExport() {
    // Without a report no dialog is requested, so nothing empty can be saved.
    if (hasReport())
        Q_EMIT exportRequested();
}

bool ReportState::exportCsv(const QUrl& file) {
    // A local file URL becomes its path; any other URL is used as its text.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // Returns false without a notice when there is nothing to write or no path.
    if (m_report.isEmpty() || path.isEmpty())
        return false;
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // any existing file as it was.
    QSaveFile out(path);
    // The steps stop at the first failure: open, then write, then commit.
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.write(reportcsv::reportCsv(m_report, dayShown())) >= 0 && out.commit();
    // The notice needs the app context; without one the result is still returned.
    if (app()) {
        if (written)
            app()->notices()->success(tr("Report saved as %1").arg(QFileInfo(path).fileName()));
        else
            app()->notices()->error(tr("The report could not be saved: %1").arg(out.errorString()));
    }
    return written;
}
