#include "addratestate.h"

#include "format/format.h"
#include "updateratestate.h"

using namespace Qt::StringLiterals;

QString AddRateState::validateNewPrice(const QString& text) {
    const QString message = UpdateRateState::validatePriceField(text);
    if (!message.isEmpty())
        return message;
    // Passed the update form's check, so a whole number of shillings ("45000" or "45000.00").
    QString whole = text.trimmed();
    if (whole.contains(u'.'))
        whole.truncate(whole.indexOf(u'.'));
    if (whole.toLongLong() <= 0)
        return tr("The price of a night must be more than 0");
    return {};
}

void AddRateState::setRefresh(RatesState* refresh) {
    if (m_refresh == refresh)
        return;
    m_refresh = refresh;
    Q_EMIT refreshChanged();
}

void AddRateState::addRate(const QString& name, const QString& price, const QString& description) {
    if (!ready() || loading())
        return;
    const QString nameMessage = UpdateRateState::validateRequired(name.trimmed());
    const QString priceMessage = validateNewPrice(price);
    if (nameMessage != m_nameError || priceMessage != m_priceError) {
        m_nameError = nameMessage;
        m_priceError = priceMessage;
        Q_EMIT errorsChanged();
    }
    if (!nameMessage.isEmpty() || !priceMessage.isEmpty())
        return;

    setLoading(true);
    QString sentPrice = price.trimmed();
    if (sentPrice.startsWith(u'+'))
        sentPrice.remove(0, 1);
    const FormBody body{{u"name"_s, name.trimmed()},
                        {u"price"_s, sentPrice},
                        {u"description"_s, description.trimmed()}};
    // The new rate belongs to the application, not to the sheet: closed early, the notice still
    // comes and the rates page still reloads.
    const QPointer<AddRateState> sheet(this);
    const QPointer<AppContext> services(app());
    const QPointer<RatesState> ratesPage(m_refresh);
    services->network()->postNetworkData(
        u"rate/create"_s, body, services,
        [sheet] {
            if (sheet)
                sheet->setLoading(false);
        },
        [sheet, services, ratesPage](const NetworkResult& result) {
            // A refusal (its dialog is shown) leaves the sheet open with what was typed.
            if (!result.hasRecord() || !services)
                return;
            if (sheet)
                Q_EMIT sheet->closeRequested();
            services->notices()->success(
                tr("The rate %1 was added.")
                    .arg(format::valueText(result.object().value(u"name"_s))));
            if (ratesPage)
                ratesPage->getRates();
        });
}
