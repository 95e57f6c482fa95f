/*
 * Holds the owner's edit form for the facility, seeded from the account page's facility record
 * when the account is set. The field getters read that snapshot. save checks name and type, posts
 * "facility/update", and hands the server's record to the account page through keepFacility. The
 * request is owned by the application context, so the answer still reaches the page if the sheet
 * is destroyed first.
 */
#include "editfacilitystate.h"

#include "format/format.h"
#include "partials/timechoice.h"

#include <QCoreApplication>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Unlike validation::requiredError, text of spaces only counts as empty here; save sends the
// trimmed values.
QString required(const QString& text) {
    return text.trimmed().isEmpty()
               ? QCoreApplication::translate("Validation", "This field must not be empty")
               : QString();
}

} // namespace

void EditFacilityState::setAccount(AccountState* account) {
    if (m_account == account)
        return;
    m_account = account;
    // The snapshot is taken once, at this point; with no account the form starts from an empty
    // record.
    m_facility = account ? account->facility() : QJsonObject();
    Q_EMIT accountChanged();
}

QJsonObject EditFacilityState::facility() const {
    return m_facility;
}

QString EditFacilityState::nameText() const {
    return format::valueText(m_facility.value(u"name"_s));
}

QString EditFacilityState::typeText() const {
    return format::valueText(m_facility.value(u"type"_s));
}

QString EditFacilityState::locationText() const {
    return format::valueText(m_facility.value(u"location"_s));
}

QString EditFacilityState::checkoutTime() const {
    const QString time =
        TimeChoice::normalized(format::valueText(m_facility.value(u"defaultCheckoutTime"_s)));
    // When the normalized stored time is empty, the form opens at 10:00.
    return time.isEmpty() ? u"10:00"_s : time;
}

bool EditFacilityState::online() const {
    // Only the exact lowercase "online" turns the switch on; any other value or a missing key
    // shows offline.
    return m_facility.value(u"onlineAvailability"_s).toString() == u"online"_s;
}

QVariantList EditFacilityState::images() const {
    return m_facility.value(u"images"_s).toArray().toVariantList();
}

void EditFacilityState::save(const QString& name, const QString& type, const QString& location,
                             const QString& checkoutTime, bool online) {
    if (!ready() || loading())
        return;
    const QString nameMessage = required(name);
    const QString typeMessage = required(type);
    // errorsChanged fires only when a message actually changes, so repeated invalid saves do not
    // notify again.
    if (nameMessage != m_nameError || typeMessage != m_typeError) {
        m_nameError = nameMessage;
        m_typeError = typeMessage;
        Q_EMIT errorsChanged();
    }
    // The place may stay blank.
    if (!nameMessage.isEmpty() || !typeMessage.isEmpty())
        return;
    // If normalizing gives an empty text, the time is sent exactly as typed.
    const QString time = TimeChoice::normalized(checkoutTime);

    setLoading(true);
    const FormBody body{{u"name"_s, name.trimmed()},
                        {u"type"_s, type.trimmed()},
                        {u"location"_s, location.trimmed()},
                        {u"default_checkout_time"_s, time.isEmpty() ? checkoutTime : time},
                        {u"online_availability"_s, online ? u"online"_s : u"offline"_s}};
    // The answer belongs to the account page: a sheet closed early still updates the card.
    const QPointer<EditFacilityState> sheet(this);
    const QPointer<AppContext> services(app());
    const QPointer<AccountState> page(m_account);
    // The finish callback only clears loading on a sheet that still exists.
    services->network()->postNetworkData(
        u"facility/update"_s, body, services,
        [sheet] {
            if (sheet)
                sheet->setLoading(false);
        },
        [sheet, services, page](const NetworkResult& result) {
            // A refusal, a failure or a context already gone leaves the sheet open with its fields
            // as they were.
            if (!result.hasRecord() || !services)
                return;
            if (page)
                page->keepFacility(result.object());
            if (sheet)
                Q_EMIT sheet->closeRequested();
            services->notices()->success(tr("The facility's details were saved."));
        });
}
