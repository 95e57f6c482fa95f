/*
 * Runs the new-booking sheet. The stay is either a quick single night from now or a chosen date
 * range. Each new stay refetches the rooms available for the rate and recomputes the cost as rate
 * price times nights. An optional discount lowers the cost, and a payment split must then be added
 * before sendBooking posts customer, stay, room, rate, split and prices to "booking/create". Any
 * stay change or discount drops the split. The booking request is owned by the application
 * context, so a conflict or a new ticket is handled even after the sheet is gone.
 */
#include "createbookingstate.h"

#include "connection/localstore.h"
#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "logging/logging.h"
#include "payment/paymentsplit.h"
#include "providers/employeedata.h"
#include "providers/navigator.h"
#include "providers/notices.h"
#include "providers/ticketdata.h"

#include <QPointer>
#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shown for a conflict answer whether or not the sheet still exists.
const QString conflictMessage =
    u"The room and date specified already has a pre existing booking. Please change room or "
    "specify new booking dates."_s;

/// The device's local time, with the microseconds below its milliseconds.
std::pair<QDateTime, int> deviceNow() {
    using namespace std::chrono;
    // Microseconds since the epoch, split into whole milliseconds for QDateTime and a 0–999
    // microsecond remainder. For example, 1700000000123456 gives 1700000000123 ms and 456.
    const auto sinceEpoch =
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return {QDateTime::fromMSecsSinceEpoch(sinceEpoch / 1000), int(sinceEpoch % 1000)};
}

} // namespace

QString CreateBookingState::validatePhoneNumber(const QString& phone) {
    // The same length and digit rule as validation::phoneNumberError, with this sheet's own
    // message.
    bool valid = phone.size() == 12;
    for (const QChar c : phone)
        valid = valid && c >= u'0' && c <= u'9';
    return valid ? QString() : tr("Something is not right with this phone number!");
}

QString CreateBookingState::validateAmount(const QString& amount) {
    if (amount.isEmpty())
        return tr("Something is not right with this field, I think it should not be empty!");
    // The same rule as the payment split's amounts: a number of whole cents, not below zero. A
    // price with parts of a cent would give a cost that no split can add up to.
    if (!payment::amountCents(amount))
        return tr("Enter a valid amount");
    return {};
}

void CreateBookingState::setRate(const QVariantMap& rate) {
    assignProperty(this, m_rate, QJsonObject::fromVariantMap(rate),
                   &CreateBookingState::rateChanged);
}

void CreateBookingState::setFacility(const QVariantMap& facility) {
    assignProperty(this, m_facility, QJsonObject::fromVariantMap(facility),
                   &CreateBookingState::facilityChanged);
}

void CreateBookingState::setForm(const QString& form) {
    assignProperty(this, m_form, form, &CreateBookingState::formChanged);
}

QString CreateBookingState::priceAmountText() const {
    // A price text that does not parse shows as 0.
    return format::fc(stay::parseDecimal(m_stay.priceText).value_or(0.0));
}

QString CreateBookingState::stayNightsLabel() const {
    return stay::nightsLabel(m_stay.nightsText, u"Night"_s);
}

QString CreateBookingState::roomNightsLabel() const {
    return stay::nightsLabel(m_stay.nightsText, u"Day"_s);
}

QString CreateBookingState::ratePriceText() const {
    return format::fc(m_rate.value(u"price"_s).toVariant());
}

QString CreateBookingState::roomName() const {
    return format::valueText(m_selectedRoom.value(u"name"_s));
}

QString CreateBookingState::rateName() const {
    return format::valueText(m_rate.value(u"name"_s));
}

QString CreateBookingState::costText() const {
    return format::fc(m_cost);
}

QString CreateBookingState::checkoutTime() const {
    return format::valueText(m_facility.value(u"defaultCheckoutTime"_s));
}

double CreateBookingState::ratePrice() const {
    // A missing or unparseable price counts as 0, which makes the cost 0.
    return stay::parseDecimal(m_rate.value(u"price"_s).toVariant()).value_or(0.0);
}

void CreateBookingState::applyStay(const stay::Stay& chosen) {
    m_stay = chosen;
    Q_EMIT stayChanged();
    // A split always belongs to the final cost: every change of the stay drops it.
    clearPaymentOptions();
    // Rooms are fetched again for the new dates; the cost is recomputed only when their answer
    // arrives.
    getRooms();
}

void CreateBookingState::clearPaymentOptions() {
    if (m_paymentOptions.isEmpty())
        return;
    m_paymentOptions.clear();
    Q_EMIT paymentOptionsChanged();
}

void CreateBookingState::nextCheckOutTime() {
    QDateTime now;
    int microseconds = 0;
    // When m_clock is set it supplies the time, and the microsecond part stays 0.
    if (m_clock) {
        now = m_clock();
    } else {
        std::tie(now, microseconds) = deviceNow();
    }
    // The first quick night also seeds the range the date selector opens with: now to 24 hours
    // later. Later calls keep whatever range is already there.
    if (!m_rangeFirst.isValid()) {
        m_rangeFirst = now;
        m_rangeLast = now.addSecs(24 * 3600);
    }
    applyStay(stay::quickSingleNight(now, checkoutTime(),
                                     format::valueText(m_rate.value(u"price"_s)),
                                     stay::AmStyle::Spaced, microseconds));
}

void CreateBookingState::showDatesSelector() {
    Q_EMIT datesSelectorRequested(m_rangeFirst, m_rangeLast);
}

void CreateBookingState::calculateStayRange(const QDateTime& first, const QDateTime& last) {
    if (!first.isValid() || !last.isValid())
        return; // dismissed: the stay stays as it was
    // Kept as the start of each day so the selector reopens on whole dates; the stay itself is
    // built from the dates alone.
    m_rangeFirst = first.date().startOfDay();
    m_rangeLast = last.date().startOfDay();
    applyStay(stay::dateRange(first.date(), last.date(), checkoutTime(),
                              format::valueText(m_rate.value(u"price"_s)), stay::AmStyle::Spaced));
}

void CreateBookingState::getRooms() {
    if (!ready())
        return;
    // A counter, not a flag. Two overlapping requests emit roomsLoadingChanged once when the first
    // starts (count 0 to 1) and once when the second ends (1 to 0).
    ++m_roomsPending;
    if (m_roomsPending == 1)
        Q_EMIT roomsLoadingChanged();
    const FormBody body{{u"stayStartDate"_s, m_stay.checkInWire},
                        {u"stayEndDate"_s, m_stay.checkOutWire},
                        {u"rate_id"_s, format::valueText(m_rate.value(u"id"_s))}};
    app()->network()->postNetworkData(
        u"rooms/get/rate/start/end"_s, body, this,
        [this] {
            // Several requests may be out: the flag stays until the last of them has ended.
            --m_roomsPending;
            if (m_roomsPending == 0)
                Q_EMIT roomsLoadingChanged();
        },
        [this](const NetworkResult& result) {
            // The cost is recomputed after every room answer, whether or not the list changed.
            keepRooms(result);
            calculateCost();
        });
}

void CreateBookingState::keepRooms(const NetworkResult& result) {
    // Each answer is applied as it arrives, so the last one to arrive decides. A refusal or a
    // failure keeps the list and the room that were there.
    if (!result.isData() || !result.data.isArray())
        return;
    m_rooms = result.list();
    // A non-empty list selects its first room, replacing a room chosen by hand.
    if (!m_rooms.isEmpty())
        m_selectedRoom = m_rooms.first().toObject();
    // The assignment text is left as it is, even after a manual choice.
    Q_EMIT roomsChanged();
}

void CreateBookingState::setCost(double cost, double undiscounted, Pricing pricing) {
    const bool discount = pricing == Pricing::Discounted;
    // Nothing is emitted when all three values are already the same.
    if (m_cost == cost && m_undiscountedCost == undiscounted && m_discount == discount)
        return;
    m_cost = cost;
    m_undiscountedCost = undiscounted;
    m_discount = discount;
    Q_EMIT costChanged();
}

void CreateBookingState::calculateCost() {
    const double nights = stay::parseDecimal(m_stay.nightsText).value_or(0.0);
    // Rate price times nights, e.g. 45000 × 3 = 135000. The undiscounted figure and the discount
    // flag are carried over as they are.
    setCost(ratePrice() * nights, m_undiscountedCost,
            m_discount ? Pricing::Discounted : Pricing::Listed);
}

void CreateBookingState::clearDiscountMessage() {
    assignProperty(this, m_discountError, QString(), &CreateBookingState::errorsChanged);
}

bool CreateBookingState::makeTheDiscount(const QString& amount) {
    const QString message = validateAmount(amount);
    assignProperty(this, m_discountError, message, &CreateBookingState::errorsChanged);
    if (!message.isEmpty())
        return false;
    // validateAmount has just accepted this same text, so a cent value is present.
    const qint64 newPriceCents = payment::amountCents(amount).value_or(0);
    const double newPrice = double(newPriceCents) / 100.0;
    // Compared in whole cents: a price typed as the cost is the cost.
    if (newPriceCents > payment::toCents(m_cost)) {
        if (ready())
            app()->notices()->error(
                tr("Discounted amount can not be higher than the original costs."));
        return false;
    }
    // The cost before the discount is kept as the undiscounted figure that removeDiscount
    // restores.
    setCost(newPrice, m_cost, Pricing::Discounted);
    clearPaymentOptions();
    return true;
}

void CreateBookingState::removeDiscount() {
    // Puts the kept undiscounted cost back and resets that figure to 0.
    setCost(m_undiscountedCost, 0, Pricing::Listed);
}

void CreateBookingState::addToPaymentOptions(const QVariantMap& split) {
    // Replaces the whole split; sendBooking will not send while it is empty.
    m_paymentOptions = split;
    Q_EMIT paymentOptionsChanged();
}

void CreateBookingState::toChangeRoom(const QVariantMap& room) {
    m_selectedRoom = QJsonObject::fromVariantMap(room);
    // Marks the assignment as manual; the room list itself is not fetched again.
    m_assignment = manualAssigned;
    Q_EMIT roomsChanged();
}

void CreateBookingState::setBookingLoading(bool loading) {
    assignProperty(this, m_bookingLoading, loading, &CreateBookingState::bookingLoadingChanged);
}

FormBody CreateBookingState::bookingBody(const QJsonObject& employee) const {
    // A missing customer key gives an empty string.
    const auto entry = [this](const QString& key) {
        return m_customer.value(key).toString();
    };
    // "cost" and "discountPrice" both carry the current cost; "originalPrice" is the undiscounted
    // figure, which removeDiscount resets to 0.
    return {
        {u"phoneNumber"_s, entry(u"phoneNumber"_s)},
        {u"customerName"_s, entry(u"name"_s)},
        {u"from"_s, entry(u"from"_s)},
        {u"to"_s, entry(u"to"_s)},
        {u"otherInformation"_s, entry(u"other"_s)},
        {u"paymentType"_s, payment::splitText(m_paymentOptions)},
        {u"stayStartDate"_s, m_stay.checkInWire},
        {u"stayEndDate"_s, m_stay.checkOutWire},
        {u"room_id"_s, format::valueText(m_selectedRoom.value(u"id"_s))},
        {u"assignment"_s, m_assignment},
        {u"stayDuration"_s, m_stay.nightsText},
        {u"rate_id"_s, format::valueText(m_rate.value(u"id"_s))},
        {u"facility_id"_s, EmployeeData::facilityIdText(employee)},
        {u"employee_id"_s, EmployeeData::idText(employee)},
        {u"discount"_s, m_discount ? u"true"_s : u"false"_s},
        {u"cost"_s, stay::decimalText(m_cost)},
        {u"discountPrice"_s, stay::decimalText(m_cost)},
        {u"originalPrice"_s, stay::decimalText(m_undiscountedCost)},
    };
}

void CreateBookingState::sendBooking(const QString& phoneNumber, const QString& name,
                                     const QString& from, const QString& to, const QString& other) {
    if (!ready() || m_bookingLoading)
        return;
    // The phone is the only customer field checked; name, places and other information may be
    // empty.
    const QString phoneMessage = validatePhoneNumber(phoneNumber);
    assignProperty(this, m_phoneError, phoneMessage, &CreateBookingState::errorsChanged);
    if (!phoneMessage.isEmpty())
        return;
    // The customer is stored before the payment check, so an attempt stopped there still updates
    // it.
    m_customer = QJsonObject{{u"phoneNumber"_s, phoneNumber},
                             {u"name"_s, name},
                             {u"from"_s, from},
                             {u"to"_s, to},
                             {u"other"_s, other}};
    const QJsonObject employee = app()->store()->getLocalData(u"employee"_s);
    // The missing split is reported as a notice, not as a field error, and no request is sent.
    if (m_paymentOptions.isEmpty()) {
        app()->notices()->warning(
            tr("A payment type must be selected. You can have multiple payments"));
        return;
    }
    setBookingLoading(true);
    // The sale belongs to the application, not to the sheet: a sheet closed while the request is
    // under way must not lose the booking (and its payment) that the server makes.
    const QPointer<CreateBookingState> sheet(this);
    const QPointer<AppContext> services(app());
    services->network()->postNetworkData(
        u"booking/create"_s, bookingBody(employee), services,
        [sheet] {
            if (sheet)
                sheet->setBookingLoading(false);
        },
        [sheet, services](const NetworkResult& result) {
            // While the sheet exists its own handler runs; otherwise the context alone applies the
            // sale.
            if (sheet)
                sheet->keepBookingAnswer(result);
            else if (services)
                landSaleWithoutSheet(*services, result);
        });
}

QString CreateBookingState::bookingMadeMessage(const QJsonObject& ticket) {
    // An identity of "ab12" gives "Booking AB12 was created".
    return tr("Booking %1 was created")
        .arg(format::valueText(ticket.value(u"identity"_s)).toUpper());
}

void CreateBookingState::applyNewBooking(AppContext& app, const QJsonObject& ticket) {
    // Ticket data, then the application's ticket list, then the success notice.
    app.ticketData()->updateTicketData(ticket);
    app.updateTickets(ticket);
    app.notices()->success(bookingMadeMessage(ticket));
}

void CreateBookingState::landSaleWithoutSheet(AppContext& app, const NetworkResult& result) {
    // An array answer is a conflict, not a sale.
    if (result.isData() && result.data.isArray()) {
        // Nothing was sold; the sheet that would show the bookings in the way is gone.
        app.notices()->warning(conflictMessage);
        return;
    }
    if (result.hasRecord())
        applyNewBooking(app, result.object());
}

void CreateBookingState::keepBookingAnswer(const NetworkResult& result) {
    // The raw answer is kept whatever its kind.
    m_lastAnswer = result.data;
    if (result.isData() && result.data.isArray()) {
        app()->notices()->warning(conflictMessage);
        // The list goes to conflictsFound for the sheet to show; the sheet stays open.
        QJsonArray bookings = result.list();
        // The last element sums the conflict up; only the bookings are shown.
        if (!bookings.isEmpty())
            bookings.removeLast();
        Q_EMIT conflictsFound(bookings.toVariantList());
        return;
    }
    if (!result.hasRecord())
        return; // refused (its dialog is shown) or failed: everything entered stays
    const QJsonObject ticket = result.object();
    // Closing is requested before the ticket is applied; the page-set m_form is then passed to
    // openTicket.
    Q_EMIT closeRequested();
    applyNewBooking(*app(), ticket);
    app()->navigator()->openTicket(m_form);
}
