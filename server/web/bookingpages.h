#pragma once
// The guests' booking page as HTML: the facility with its rates and the dates form, the same
// page with the rooms free for a stay and the booking form, the answer page of a booking, and
// the plain pages of what does not exist. Every text that is not the page's own is escaped.

#include "domain/onlinebooking.h"
#include "domain/result.h"
#include "web/pagetexts.h"

#include <QString>

namespace web {

/// What the guest filled in, shown again when a form is refused.
struct FormValues {
    QString arrival; ///< yyyy-MM-dd as the date input sends it
    QString departure;
    qint64 rateId = 0;
    QString name;
    QString phone;
    QString from;
    QString to;
};

/// What every page of one facility knows.
struct PageContext {
    Language language = Language::English;
    QString address; ///< "/book/12"
    QDate today;
    const OnlineBookingSettings* settings = nullptr;
};

/// The facility, its rates and the dates form.
QString facilityPage(const online::FacilityPage& facility, const PageContext& context,
                     const FormValues& values);
/// The facility with the rates free for the stay and the booking form (`formToken` in it), or
/// `message` (already in the guest's language) when the stay or a booking was refused.
QString offersPage(const online::FacilityPage& facility, const PageContext& context,
                   const FormValues& values, const QString& formToken, const QString& message);
/// A booking's answer page.
QString answerPage(const online::Answer& answer, const PageContext& context);
/// A page of a title and one sentence ("not-offered-title", "not-offered").
QString plainPage(Language language, const char* titleKey, const char* messageKey);

/// A refusal of the booking module in the guest's language.
QString refusalText(Language language, const Refusal& refusal,
                    const OnlineBookingSettings& settings);
/// The SMS to the guest: the code, the stay and the link to the answer page.
QString smsText(Language language, const online::Answer& answer, const QString& link);

} // namespace web
