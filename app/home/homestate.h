// The home page's state: the day's room counts, the facility's rates and the ticket list,
// fetched together when the page opens; the start of a booking for a rate and the look-up of a
// booking by a scanned code.
#pragma once

#include "context/screenstate.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

class HomeState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// "desktop" or "mobile": the form the last booking form was opened with.
    Q_PROPERTY(QString form READ form NOTIFY formChanged)
    /// The rate records of the rates request, in the server's order.
    Q_PROPERTY(QVariantList rates READ rateList NOTIFY ratesChanged)
    /// The home request's data ("available", "booked"); empty until it arrives or when refused.
    Q_PROPERTY(QVariantMap homeData READ homeDataMap NOTIFY homeDataChanged)
    /// Whether there is home data to show (the booking-data row and the phone's upcoming list).
    Q_PROPERTY(bool hasHomeData READ hasHomeData NOTIFY homeDataChanged)
    /// The last search answer of a scanned code; empty for a miss.
    Q_PROPERTY(QVariantMap searchAnswer READ searchAnswerMap NOTIFY searchAnswerChanged)
    /// Whether the rates arrived and the facility has none: the page says how to begin instead
    /// of showing the rate strip.
    Q_PROPERTY(bool noRates READ noRates NOTIFY ratesChanged)
    /// What the page says to a facility without rates.
    Q_PROPERTY(QString noRatesText READ noRatesText NOTIFY textsChanged)
    /// True once the page has been asked for its data (the loader shows until the first answer).
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)

public:
    using ScreenState::ScreenState;

    /// The form a window of this width opens tickets and the booking form with: "desktop" from
    /// 500 logical pixels, else "mobile".
    static QString formForWindowWidth(double width);
    /// What the tablet form shows at this width and size unit: "desktop" when the desktop
    /// arrangement fits, else "mobile".
    Q_INVOKABLE static QString tabletArrangement(double width, double unit);
    /// Widest arrangement's least width, in size units.
    static constexpr double desktopMinimumUnits = 104;

    QString form() const { return m_form; }
    QJsonArray rates() const { return m_rates; }
    QVariantList rateList() const { return m_rates.toVariantList(); }
    QJsonObject homeData() const { return m_homeData; }
    QVariantMap homeDataMap() const { return m_homeData.toVariantMap(); }
    bool hasHomeData() const { return !m_homeData.isEmpty(); }
    QJsonObject searchAnswer() const { return m_searchAnswer; }
    QVariantMap searchAnswerMap() const { return m_searchAnswer.toVariantMap(); }
    bool started() const { return m_started; }
    bool noRates() const { return m_ratesArrived && m_rates.isEmpty(); }
    static QString noRatesText();

    /// Sends the rates, home and ticket requests together.
    Q_INVOKABLE void start();
    Q_INVOKABLE void getRates();
    Q_INVOKABLE void getHomeData();
    Q_INVOKABLE void getTickets();
    /// Completion of each of the three requests: the page leaves its loader.
    Q_INVOKABLE void endLoad();
    /// Asks the page to open the booking form for `rate` in a sheet (`bookingFormRequested`).
    Q_INVOKABLE void createBooking(const QVariantMap& rate, double windowWidth);
    /// Looks a booking up by a scanned code; a hit becomes the ticket in focus and its view opens.
    Q_INVOKABLE void getBooking(const QString& code, double windowWidth);

    // The answers, as the requests hand them over (public for the tests).
    void keepRates(const NetworkResult& result);
    void keepHomeData(const NetworkResult& result);
    void keepSearchAnswer(const NetworkResult& result, const QString& form);

Q_SIGNALS:
    void textsChanged();
    void formChanged();
    void ratesChanged();
    void homeDataChanged();
    void searchAnswerChanged();
    void startedChanged();
    /// The page opens a bottom sheet with the booking form: the rate, the employee's facility
    /// and the form.
    void bookingFormRequested(const QVariantMap& rate, const QVariantMap& facility,
                              const QString& form);

protected:
    void retranslate() override { Q_EMIT textsChanged(); }

private:
    QJsonObject employee() const;
    void beginLoad();

    QString m_form = QStringLiteral("desktop");
    QJsonArray m_rates;
    QJsonObject m_homeData;
    QJsonObject m_searchAnswer;
    bool m_started = false;
    bool m_ratesArrived = false;
    QElapsedTimer m_opened; ///< since the three requests went out
    int m_answered = 0;     ///< requests ended since then
};
