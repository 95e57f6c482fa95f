// The Report page's state: the day (sent and shown), the report answer of that day and the
// texts of its key figures and panels; the day's report saved as a CSV file.
// An answer without the parts every panel needs, a refusal or a failure leaves the page with its
// header and a "Try again" button instead of panels.
#pragma once

#include "context/screenstate.h"
#include "tickets/ticketlistmodel.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

class ReportState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The "date" of the next request: "Today" until a day is picked.
    Q_PROPERTY(QString dateSent READ dateSent NOTIFY dayChanged)
    /// The day in the header: day/month/year without leading zeros.
    Q_PROPERTY(QString dayShown READ dayShown NOTIFY dayChanged)
    /// The day the report covers (today until a day is picked): the picker opens on it.
    Q_PROPERTY(QDateTime day READ dayTime NOTIFY dayChanged)
    /// The last answer that had the expected shape (empty before the first, and after a
    /// refused, failed or malformed one).
    Q_PROPERTY(QVariantMap report READ reportMap NOTIFY reportChanged)
    /// Whether there is a report to show.
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    /// Whether the last request ended without a usable report: the page offers "Try again".
    Q_PROPERTY(bool failed READ failed NOTIFY reportChanged)
    /// Key figures: "TZS 510,000", "4", "TZS 437,499.5", "TZS 72,500.5".
    Q_PROPERTY(QString revenueText READ revenueText NOTIFY reportChanged)
    Q_PROPERTY(QString bookingsText READ bookingsText NOTIFY reportChanged)
    Q_PROPERTY(QString profitText READ profitText NOTIFY reportChanged)
    Q_PROPERTY(QString expensesText READ expensesText NOTIFY reportChanged)
    /// The rates panel: "3 Rates" and one map of card texts per rate (see reportfigures.h).
    Q_PROPERTY(QString rateCountText READ rateCountText NOTIFY reportChanged)
    Q_PROPERTY(QVariantList rateCards READ rateCards NOTIFY reportChanged)
    /// The expenses summary: "2 Entries", "Tsh 72,500.5", and the expense records.
    Q_PROPERTY(QString expensesCountText READ expensesCountText NOTIFY reportChanged)
    Q_PROPERTY(QString expensesValueText READ expensesValueText NOTIFY reportChanged)
    Q_PROPERTY(QVariantList expenses READ expenses NOTIFY reportChanged)
    /// The report's "bookingsDaily" map, for the daily chart.
    Q_PROPERTY(QVariantMap bookingsDaily READ bookingsDaily NOTIFY reportChanged)
    /// The report's bookings, for the phone's bookings panel.
    Q_PROPERTY(TicketListModel* bookingModel READ bookingModel CONSTANT)
    /// The file the save dialog offers: the day's report in the user's documents folder.
    Q_PROPERTY(QUrl exportFile READ exportFile NOTIFY dayChanged)
    /// The folder the save dialog opens in.
    Q_PROPERTY(QUrl exportFolder READ exportFolder CONSTANT)

public:
    explicit ReportState(QObject* parent = nullptr);

    QString dateSent() const { return m_dateSent; }
    /// The day as the header shows it, in the language of the moment.
    QString dayShown() const;
    QDate day() const { return m_day; }
    QDateTime dayTime() const { return m_day.startOfDay(); }
    QJsonObject report() const { return m_report; }
    QVariantMap reportMap() const { return m_report.toVariantMap(); }
    bool hasReport() const { return !m_report.isEmpty(); }
    bool failed() const { return m_failed; }
    QString revenueText() const;
    QString bookingsText() const;
    QString profitText() const;
    QString expensesText() const;
    QString rateCountText() const;
    QVariantList rateCards() const;
    QString expensesCountText() const;
    QString expensesValueText() const;
    QVariantList expenses() const;
    QVariantMap bookingsDaily() const {
        return m_report.value(QLatin1String("bookingsDaily")).toObject().toVariantMap();
    }
    TicketListModel* bookingModel() { return &m_bookingModel; }
    QString exportFileName() const;
    QUrl exportFile() const;
    static QUrl exportFolder();

    /// Whether an answer has what every panel needs: "rates" and "bookings" lists, "expenses"
    /// and "revenues" maps, and a list "expenses" in "expenses".
    static bool hasExpectedShape(const QJsonValue& answer);

    /// First showing: today in the header, then the report of "Today".
    Q_INVOKABLE void start();
    Q_INVOKABLE void setTimeRightNow();
    /// Asks the page for the date picker (`datePickerRequested`).
    Q_INVOKABLE void showDatesSelector();
    /// Asks the page for the save dialog (`exportRequested`), when there is a report to save.
    Q_INVOKABLE void requestExport();
    /// Loads the report of the day sent.
    Q_INVOKABLE void getRates();
    /// A day picked in the date picker (its local calendar day): shown, sent, loaded.
    Q_INVOKABLE void pickDay(const QDateTime& picked);
    void selectDay(const QDate& day);
    /// Writes the shown report as CSV to `file` (a local file URL or path). Announces the
    /// outcome as a notice and returns whether the file was written.
    Q_INVOKABLE bool exportCsv(const QUrl& file);

    /// Takes an answer of "reports/rates" (public for the tests).
    void keepReport(const NetworkResult& result);

Q_SIGNALS:
    void dayChanged();
    void reportChanged();
    void datePickerRequested();
    void exportRequested();

protected:
    /// After a change of language: the texts made here are read again.
    void retranslate() override {
        Q_EMIT dayChanged();
        Q_EMIT reportChanged();
    }

private:
    QString m_dateSent = QStringLiteral("Today");
    QDate m_day = QDate::currentDate();
    QJsonObject m_report;
    bool m_failed = false;
    quint64 m_requestNumber = 0; ///< the last request sent; older answers are dropped
    TicketListModel m_bookingModel;
};
