/*
 * Checks the setup inputs that need no database lookups: a rate's name and description, a rate's
 * price in cents, the expansion of a first and last room name into every name between them, and
 * the facility's own details. Each function runs its checks in a fixed order and returns the first
 * refusal, or else the parsed value. Text lengths come from the shared limits, and amounts and
 * bounds from the stay helpers.
 */
#include "domain/setuprules.h"

#include "domain/limits.h"
#include "domain/stays.h"

#include <QRegularExpression>

namespace setup {

std::optional<Refusal> rateFieldsRefused(const QString& name, const QString& description,
                                         bool descriptionRequired) {
    if (name.isEmpty())
        return Refusal{400, TextId::RateNameRequired};
    if (const auto refusal = limits::tooLong("name", name, limits::kRateName))
        return refusal;
    // The description is trimmed only for the presence test. Its length is measured as received.
    if (descriptionRequired && description.trimmed().isEmpty())
        return Refusal{400, TextId::RateDescriptionRequired};
    return limits::tooLong("description", description, limits::kRateDescription);
}

Outcome<qint64> rateCents(const QString& price) {
    const auto cents = stays::centsOf(price.trimmed());
    // Zero and negative prices are refused along with unreadable ones, and the text is echoed cut
    // to 40 characters.
    if (!cents || *cents <= 0)
        return Refusal{400, Message(TextId::PriceNotAmount, {price.left(40)})};
    if (const auto refusal = stays::aboveBound(texts::word(TextId::ThePrice), *cents))
        return *refusal;
    return *cents;
}

Outcome<QStringList> roomRun(const QString& firstText, const QString& lastText) {
    const QString first = firstText.trimmed();
    const QString last = lastText.trimmed();
    if (first.isEmpty())
        return Refusal{400, TextId::RoomNameRequired};
    if (last.isEmpty() || last == first) {
        if (const auto refusal = limits::tooLong("first", first, limits::kRoomName))
            return *refusal;
        return QStringList{first};
    }
    // A number of at most nine digits at the end, after any beginning.
    static const QRegularExpression numbered(QStringLiteral("^(.*?)([0-9]{1,9})$"));
    const auto a = numbered.match(first);
    const auto b = numbered.match(last);
    if (!a.hasMatch() || !b.hasMatch() || a.captured(1) != b.captured(1))
        return Refusal{400, TextId::RunNotNumbered};
    const qint64 from = a.captured(2).toLongLong();
    const qint64 to = b.captured(2).toLongLong();
    if (to < from)
        return Refusal{400, Message(TextId::RunBackwards, {last, first})};
    // The count is checked before any name is built. "101" to "108" is 8 rooms, and the limit is
    // kMaxRun.
    if (to - from + 1 > kMaxRun)
        return Refusal{400, Message(TextId::RunTooLong, {QString::number(kMaxRun), first, last,
                                                         QString::number(to - from + 1)})};
    const QString prefix = a.captured(1);
    const QString digits = a.captured(2);
    // The width comes from the first name only. "A09" to "A11" gives width 2, so "A09", "A10",
    // "A11". "A1" to "A10" gives width 0, so "A1" to "A10" unpadded.
    const int width = digits.size() > 1 && digits.startsWith(u'0') ? int(digits.size()) : 0;
    QStringList names;
    for (qint64 n = from; n <= to; ++n) {
        const QString name = prefix + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
        // Each generated name is checked for length, with the refusal citing the "last" field.
        if (const auto refusal = limits::tooLong("last", name, limits::kRoomName))
            return *refusal;
        names << name;
    }
    return names;
}

std::optional<Refusal> facilityDetailsRefused(const FacilityDetails& d) {
    if (d.name.trimmed().isEmpty())
        return Refusal{400, TextId::FacilityNameRequired};
    if (d.type.trimmed().isEmpty())
        return Refusal{400, TextId::FacilityKindRequired};
    if (const auto refusal = limits::tooLong("name", d.name, limits::kFacilityName))
        return refusal;
    if (const auto refusal = limits::tooLong("type", d.type, limits::kFacilityType))
        return refusal;
    if (const auto refusal = limits::tooLong("location", d.location, limits::kPlace))
        return refusal;
    // Both digits of the hour and of the minute are required, from 00:00 to 23:59, so "9:00" is
    // refused.
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    if (!time.match(d.defaultCheckoutTime.trimmed()).hasMatch())
        return Refusal{400, TextId::CheckoutTimeInvalid};
    // Only the lowercase words are accepted, after trimming.
    const QString online = d.onlineAvailability.trimmed();
    if (online != u"online" && online != u"offline")
        return Refusal{400, TextId::OnlineChoiceInvalid};
    return std::nullopt;
}

} // namespace setup
