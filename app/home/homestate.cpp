/*
 * State of the home page. start() sends three requests (rates, home data, tickets); each raises
 * the loading flag, and endLoad lowers it when that answer comes. The rates and home-data answers
 * fill their properties. The search by booking code runs without the loader; a found record
 * becomes the ticket in focus and its view opens. Every request is skipped when no app is set.
 */
#include "homestate.h"

#include "connection/notifyingproperty.h"
#include "logging/logging.h"
#include "tickets/ticketsrequest.h"

using namespace Qt::StringLiterals;

QString HomeState::formForWindowWidth(double width) {
    // For example, 500 gives "desktop" and 499.9 gives "mobile".
    return width >= 500 ? u"desktop"_s : u"mobile"_s;
}

QString HomeState::tabletArrangement(double width, double unit) {
    // The threshold scales with the unit: desktopMinimumUnits units of that size.
    return width >= desktopMinimumUnits * unit ? u"desktop"_s : u"mobile"_s;
}

QJsonObject HomeState::employee() const {
    // Dereferences app() without a check; its callers test ready() first.
    return app()->store()->getLocalData(u"employee"_s);
}

void HomeState::beginLoad() {
    assignProperty(this, m_started, true, &HomeState::startedChanged);
    setLoading(true);
}

void HomeState::start() {
    // Restarts the clock and the counter, so each start() logs its own three answers.
    m_opened.start();
    m_answered = 0;
    getRates();
    getHomeData();
    getTickets();
}

// Every answer lowers the loading flag; only the first three answers after start() are logged,
// numbered 1 to 3.
void HomeState::endLoad() {
    setLoading(false);
    // How long the desk waits for its page: each of the three answers, from the page's opening.
    if (m_opened.isValid() && m_answered < 3)
        qCInfo(lcApp).noquote() << "Home answer" << ++m_answered << "of 3 after"
                                << m_opened.elapsed() << "ms";
}

void HomeState::getRates() {
    if (!ready())
        return;
    const QString facility = EmployeeData::facilityIdText(employee());
    beginLoad();
    app()->network()->getNetworkData(
        u"rates/get/"_s + facility, this, [this] { endLoad(); },
        [this](const NetworkResult& result) { keepRates(result); });
}

void HomeState::getHomeData() {
    if (!ready())
        return;
    beginLoad();
    const QString facility = EmployeeData::facilityIdText(employee());
    app()->network()->getNetworkData(
        u"home/"_s + facility, this, [this] { endLoad(); },
        [this](const NetworkResult& result) { keepHomeData(result); });
}

void HomeState::getTickets() {
    if (!ready())
        return;
    beginLoad();
    tickets::requestTickets(app(), this, [this] { endLoad(); });
}

void HomeState::keepRates(const NetworkResult& result) {
    // A refusal or a failure keeps what the page had.
    if (!result.isData() || !result.data.isArray())
        return;
    const bool wasNoRates = noRates();
    m_ratesArrived = true;
    // assignProperty reports whether the list changed; an equal list still announces ratesChanged
    // when noRates() reads differently once the arrival flag is set.
    if (!assignProperty(this, m_rates, result.list(), &HomeState::ratesChanged) &&
        wasNoRates != noRates())
        Q_EMIT ratesChanged();
}

QString HomeState::noRatesText() {
    return tr("No rates yet. Add a rate and its rooms in Account → Rates.");
}

void HomeState::keepHomeData(const NetworkResult& result) {
    if (!result.isData() || !result.data.isObject())
        return;
    assignProperty(this, m_homeData, result.object(), &HomeState::homeDataChanged);
}

void HomeState::createBooking(const QVariantMap& rate, double windowWidth) {
    if (!ready())
        return;
    const QJsonObject record = employee();
    assignProperty(this, m_form, formForWindowWidth(windowWidth), &HomeState::formChanged);
    // The booking form receives the rate, the employee's facility and the form just chosen from
    // the window width.
    Q_EMIT bookingFormRequested(rate, record.value("facility"_L1).toObject().toVariantMap(),
                                m_form);
}

void HomeState::getBooking(const QString& code, double windowWidth) {
    if (!ready())
        return;
    const QJsonObject record = employee();
    const FormBody body{
        {u"search"_s, code},
        {u"facility_id"_s, EmployeeData::facilityIdText(record)},
        {u"employee_id"_s, EmployeeData::idText(record)},
    };
    // The form is chosen at call time and carried to the answer, so a resize in between does not
    // change how the ticket opens.
    const QString form = formForWindowWidth(windowWidth);
    // No loader: the page stays as it is while the code is looked up.
    app()->network()->postNetworkData(
        u"booking/search"_s, body, this, [] {},
        [this, form](const NetworkResult& result) { keepSearchAnswer(result, form); });
}

void HomeState::keepSearchAnswer(const NetworkResult& result, const QString& form) {
    // An answer without a record is stored as an empty object and opens nothing.
    const QJsonObject answer = result.hasRecord() ? result.object() : QJsonObject();
    assignProperty(this, m_searchAnswer, answer, &HomeState::searchAnswerChanged);
    if (answer.isEmpty() || !app())
        return;
    // The ticket in focus is set before the navigator opens its view.
    app()->ticketData()->updateTicketData(answer);
    app()->navigator()->openTicket(form);
}
