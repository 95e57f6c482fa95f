// The booking form's state: the stay (a quick single night or a range of days), the free rooms
// of the rate for it, the room chosen, the cost with an optional discount, the payment split,
// and the request that makes the booking. The view only draws what it holds.
#pragma once

#include "context/screenstate.h"
#include "stay/staychoice.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class CreateBookingState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The rate record being booked ("id", "name", "price").
    Q_PROPERTY(QVariantMap rate READ rateMap WRITE setRate NOTIFY rateChanged)
    /// The employee's facility ("defaultCheckoutTime").
    Q_PROPERTY(QVariantMap facility READ facilityMap WRITE setFacility NOTIFY facilityChanged)
    /// "desktop" or "mobile": how the new ticket opens.
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY formChanged)

    /// The stay box.
    Q_PROPERTY(QString checkInDateText READ checkInDateText NOTIFY stayChanged)
    Q_PROPERTY(QString checkInTimeText READ checkInTimeText NOTIFY stayChanged)
    Q_PROPERTY(QString checkOutDateText READ checkOutDateText NOTIFY stayChanged)
    Q_PROPERTY(QString checkOutTimeText READ checkOutTimeText NOTIFY stayChanged)
    /// The stay's price as text, and formatted as an amount.
    Q_PROPERTY(QString priceText READ priceText NOTIFY stayChanged)
    Q_PROPERTY(QString priceAmountText READ priceAmountText NOTIFY stayChanged)
    /// The stay's length in nights ("stayDuration"), with " Night(s)" and with " Day"/" Nights".
    Q_PROPERTY(QString nightsText READ nightsText NOTIFY stayChanged)
    Q_PROPERTY(QString stayNightsLabel READ stayNightsLabel NOTIFY stayChanged)
    Q_PROPERTY(QString roomNightsLabel READ roomNightsLabel NOTIFY stayChanged)
    /// The check-in and check-out as sent ("stayStartDate", "stayEndDate").
    Q_PROPERTY(QString stayStartDate READ stayStartDate NOTIFY stayChanged)
    Q_PROPERTY(QString stayEndDate READ stayEndDate NOTIFY stayChanged)
    /// The date range picker's initial selection: the last range picked (at first now to now
    /// plus 24 hours).
    Q_PROPERTY(QDateTime rangeFirst READ rangeFirst NOTIFY stayChanged)
    Q_PROPERTY(QDateTime rangeLast READ rangeLast NOTIFY stayChanged)

    /// The free rooms of the rate for the stay, the room to book and how it was chosen.
    Q_PROPERTY(QVariantList rooms READ roomList NOTIFY roomsChanged)
    Q_PROPERTY(QVariantMap selectedRoom READ selectedRoomMap NOTIFY roomsChanged)
    Q_PROPERTY(QString assignment READ assignment NOTIFY roomsChanged)
    /// The selected room's and the rate's names.
    Q_PROPERTY(QString roomName READ roomName NOTIFY roomsChanged)
    Q_PROPERTY(QString rateName READ rateName NOTIFY rateChanged)
    /// The rate's price as an amount.
    Q_PROPERTY(QString ratePriceText READ ratePriceText NOTIFY rateChanged)

    /// What the booking costs (after a discount) and the cost before it (0 without one).
    Q_PROPERTY(double cost READ cost NOTIFY costChanged)
    Q_PROPERTY(QString costText READ costText NOTIFY costChanged)
    Q_PROPERTY(double undiscountedCost READ undiscountedCost NOTIFY costChanged)
    Q_PROPERTY(bool discount READ discount NOTIFY costChanged)

    Q_PROPERTY(bool roomsLoading READ roomsLoading NOTIFY roomsLoadingChanged)
    Q_PROPERTY(bool bookingLoading READ bookingLoading NOTIFY bookingLoadingChanged)

    /// The payment split chosen for the current cost; empty until one is chosen.
    Q_PROPERTY(QVariantMap paymentOptions READ paymentOptions NOTIFY paymentOptionsChanged)
    /// Messages under the phone field and the discount field; empty when valid.
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString discountError READ discountError NOTIFY errorsChanged)

public:
    static inline const QString autoAssigned = QStringLiteral("Auto-Assigned Room");
    static inline const QString manualAssigned = QStringLiteral("Manual Assigned Room");

    using Clock = std::function<QDateTime()>;

    using ScreenState::ScreenState;

    /// The message of a phone number that is not exactly 12 digits; empty when valid.
    static QString validatePhoneNumber(const QString& phone);
    /// The message of a "New Price" text; empty when valid.
    static QString validateAmount(const QString& amount);

    /// Where "now" comes from (tests fix it); the device clock by default.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    QJsonObject rate() const { return m_rate; }
    QVariantMap rateMap() const { return m_rate.toVariantMap(); }
    void setRate(const QVariantMap& rate);
    QVariantMap facilityMap() const { return m_facility.toVariantMap(); }
    void setFacility(const QVariantMap& facility);
    QString form() const { return m_form; }
    void setForm(const QString& form);

    QString checkInDateText() const { return m_stay.checkInDateText; }
    QString checkInTimeText() const { return m_stay.checkInTimeText; }
    QString checkOutDateText() const { return m_stay.checkOutDateText; }
    QString checkOutTimeText() const { return m_stay.checkOutTimeText; }
    QString priceText() const { return m_stay.priceText; }
    QString priceAmountText() const;
    QString nightsText() const { return m_stay.nightsText; }
    QString stayNightsLabel() const;
    QString roomNightsLabel() const;
    QString stayStartDate() const { return m_stay.checkInWire; }
    QString stayEndDate() const { return m_stay.checkOutWire; }
    QDateTime rangeFirst() const { return m_rangeFirst; }
    QDateTime rangeLast() const { return m_rangeLast; }

    QJsonArray rooms() const { return m_rooms; }
    QVariantList roomList() const { return m_rooms.toVariantList(); }
    QJsonObject selectedRoom() const { return m_selectedRoom; }
    QVariantMap selectedRoomMap() const { return m_selectedRoom.toVariantMap(); }
    QString assignment() const { return m_assignment; }
    QString ratePriceText() const;
    QString roomName() const;
    QString rateName() const;

    double cost() const { return m_cost; }
    QString costText() const;
    double undiscountedCost() const { return m_undiscountedCost; }
    bool discount() const { return m_discount; }
    bool roomsLoading() const { return m_roomsPending > 0; }
    bool bookingLoading() const { return m_bookingLoading; }
    QVariantMap paymentOptions() const { return m_paymentOptions; }
    QString phoneError() const { return m_phoneError; }
    QString discountError() const { return m_discountError; }
    /// The body of "booking/create" for the given customer entries (public for the tests).
    FormBody bookingBody(const QJsonObject& employee) const;

    /// The form opens: a quick single night, its rooms and cost.
    Q_INVOKABLE void start() { nextCheckOutTime(); }
    /// The quick single night until the next check-out time.
    Q_INVOKABLE void nextCheckOutTime();
    /// Asks the view for the date range picker (`datesSelectorRequested`).
    Q_INVOKABLE void showDatesSelector();
    /// The range returned by the picker (days at local midnight).
    Q_INVOKABLE void calculateStayRange(const QDateTime& first, const QDateTime& last);
    /// Fetches the free rooms of the rate for the stay; the cost is computed when it ends.
    Q_INVOKABLE void getRooms();
    /// Cost = the rate's price × the nights (the discount is not looked at).
    Q_INVOKABLE void calculateCost();
    /// Applies a "New Price"; true when it was taken (the discount sheet closes).
    Q_INVOKABLE bool makeTheDiscount(const QString& amount);
    Q_INVOKABLE void removeDiscount();
    /// Clears the discount field's message (the discount sheet opens).
    Q_INVOKABLE void clearDiscountMessage();
    /// The split confirmed in the payment sheet.
    Q_INVOKABLE void addToPaymentOptions(const QVariantMap& split);
    /// A room chosen in the room chooser.
    Q_INVOKABLE void toChangeRoom(const QVariantMap& room);
    /// Validates the form and sends "booking/create".
    Q_INVOKABLE void sendBooking(const QString& phoneNumber, const QString& name,
                                 const QString& from, const QString& to, const QString& other);

    /// The answers, as the requests hand them over (public for the tests).
    void keepRooms(const NetworkResult& result);
    void keepBookingAnswer(const NetworkResult& result);
    /// The notice of a booking made: "Booking " + the code in capitals + " was created".
    static QString bookingMadeMessage(const QJsonObject& ticket);

Q_SIGNALS:
    void rateChanged();
    void facilityChanged();
    void formChanged();
    void stayChanged();
    void roomsChanged();
    void costChanged();
    void roomsLoadingChanged();
    void bookingLoadingChanged();
    void paymentOptionsChanged();
    void errorsChanged();
    /// The view opens the date range picker on this initial range.
    void datesSelectorRequested(const QDateTime& first, const QDateTime& last);
    /// The room is taken on those dates: the view shows these bookings in the conflict report.
    void conflictsFound(const QVariantList& bookings);
    /// The booking was made: the view closes its sheet.
    void closeRequested();

private:
    /// A new booking becomes the ticket in focus, goes to the front of the list and is announced.
    static void applyNewBooking(AppContext& app, const QJsonObject& ticket);
    /// The answer of a sale whose sheet was closed before it arrived.
    static void landSaleWithoutSheet(AppContext& app, const NetworkResult& result);
    void applyStay(const stay::Stay& chosen);
    void clearPaymentOptions();
    void setBookingLoading(bool loading);
    /// Whether a cost is the rate's own or a discounted one.
    enum class Pricing { Listed, Discounted };
    void setCost(double cost, double undiscounted, Pricing pricing);
    QString checkoutTime() const;
    double ratePrice() const;

    QJsonObject m_rate;
    QJsonObject m_facility;
    QString m_form = QStringLiteral("desktop");
    Clock m_clock;
    stay::Stay m_stay;
    QDateTime m_rangeFirst;
    QDateTime m_rangeLast;
    QJsonArray m_rooms;
    QJsonObject m_selectedRoom;
    QString m_assignment = autoAssigned;
    double m_cost = 0;
    double m_undiscountedCost = 0;
    bool m_discount = false;
    int m_roomsPending = 0;
    bool m_bookingLoading = false;
    QVariantMap m_paymentOptions;
    QString m_phoneError;
    QString m_discountError;
    QJsonObject m_customer;
    QJsonValue m_lastAnswer;
};
