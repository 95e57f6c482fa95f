#include "updateratestate.h"

#include "format/format.h"
#include "logging/logging.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString UpdateRateState::emptyMessage() {
    return tr("This field must not be empty");
}

QString UpdateRateState::validateRequired(const QString& text) {
    return text.isEmpty() ? emptyMessage() : QString();
}

QString UpdateRateState::validatePriceField(const QString& text) {
    if (text.isEmpty())
        return emptyMessage();
    QString price = text.trimmed();
    // The server writes a whole price with its cents ("45000.00"), and the form is filled with
    // it: a point followed only by zeros is still a whole number of shillings.
    static const QRegularExpression zeroCents(u"^[^.]+\\.0+$"_s);
    if (zeroCents.match(price).hasMatch())
        price.truncate(price.indexOf(u'.'));
    static const QRegularExpression blank(u"\\s"_s);
    if (price.contains(u'.') || price.contains(blank))
        return tr("This is not a correct price point check for . and spaces");
    // A whole number of shillings: ASCII digits with an optional sign, within 64 bits.
    static const QRegularExpression whole(u"^[+-]?[0-9]+$"_s);
    bool readable = false;
    const qlonglong value = price.toLongLong(&readable);
    if (!whole.match(price).hasMatch() || !readable)
        return tr("Make sure the price entered is a valid price");
    if (value < 0)
        return tr("You can not have a negative price");
    return {};
}

void UpdateRateState::setRate(const QVariantMap& rate) {
    // The form edits the rate it was opened for.
    if (!m_rate.isEmpty() || rate.isEmpty())
        return;
    m_rate = QJsonObject::fromVariantMap(rate);
    Q_EMIT rateChanged();
}

void UpdateRateState::setRefresh(RatesState* refresh) {
    if (m_refresh == refresh)
        return;
    m_refresh = refresh;
    Q_EMIT refreshChanged();
}

QString UpdateRateState::nameText() const {
    return format::valueText(m_rate.value(u"name"_s));
}

QString UpdateRateState::priceText() const {
    return format::valueText(m_rate.value(u"price"_s));
}

QString UpdateRateState::descriptionText() const {
    return format::valueText(m_rate.value(u"description"_s));
}

void UpdateRateState::updateRate(const QString& name, const QString& price,
                                 const QString& description) {
    if (!ready() || loading())
        return;
    const QString nameMessage = validateRequired(name);
    const QString priceMessage = validatePriceField(price);
    const QString descriptionMessage = validateRequired(description);
    if (nameMessage != m_nameError || priceMessage != m_priceError ||
        descriptionMessage != m_descriptionError) {
        m_nameError = nameMessage;
        m_priceError = priceMessage;
        m_descriptionError = descriptionMessage;
        Q_EMIT errorsChanged();
    }
    if (!nameMessage.isEmpty() || !priceMessage.isEmpty() || !descriptionMessage.isEmpty())
        return;

    m_values = {{u"name"_s, name}, {u"price"_s, price}, {u"description"_s, description}};
    Q_EMIT valuesChanged();
    qCInfo(lcApp).noquote() << "Rate update:"
                            << "name" << name << "price" << price << "description" << description;
    setLoading(true);
    const FormBody body{{u"name"_s, name},
                        {u"price"_s, price},
                        {u"description"_s, description},
                        {u"rate_id"_s, format::valueText(m_rate.value(u"id"_s))}};
    // The update belongs to the application, not to the sheet: a sheet closed while the request
    // is under way still gets its notice and the rates page still reloads.
    const QPointer<UpdateRateState> sheet(this);
    const QPointer<AppContext> services(app());
    const QPointer<RatesState> ratesPage(m_refresh);
    services->network()->postNetworkData(
        u"rate/update"_s, body, services,
        [sheet] {
            if (sheet)
                sheet->setLoading(false);
        },
        [sheet, services, ratesPage](const NetworkResult& result) {
            if (sheet)
                sheet->keepAnswer(result);
            else if (services && result.hasRecord())
                announceUpdate(*services, ratesPage);
        });
}

void UpdateRateState::announceUpdate(AppContext& app, RatesState* ratesPage) {
    app.notices()->success(tr("The rate was updated successfully."));
    // Last: the reload makes the rates page anew.
    if (ratesPage)
        ratesPage->getRates();
}

void UpdateRateState::keepAnswer(const NetworkResult& result) {
    m_lastAnswer = result.data;
    // A refusal (its dialog is shown) or a failure leaves the sheet open with what was typed.
    if (!result.hasRecord())
        return;
    // Read before the sheet is asked to close: closing may take this form away.
    AppContext* services = app();
    const QPointer<RatesState> ratesPage(m_refresh);
    Q_EMIT closeRequested();
    announceUpdate(*services, ratesPage);
}
