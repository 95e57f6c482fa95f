#include "domain/setuprules.h"

#include "domain/limits.h"
#include "domain/stays.h"

#include <QRegularExpression>

namespace setup {

std::optional<Refusal> rateFieldsRefused(const QString& name, const QString& description,
                                         bool descriptionRequired) {
    if (name.isEmpty())
        return Refusal{400, QStringLiteral("The rate's name is required.")};
    if (const auto refusal = limits::tooLong("name", name, limits::kRateName))
        return refusal;
    if (descriptionRequired && description.trimmed().isEmpty())
        return Refusal{400, QStringLiteral("The rate's description is required.")};
    return limits::tooLong("description", description, limits::kRateDescription);
}

Outcome<qint64> rateCents(const QString& price) {
    const auto cents = stays::centsOf(price.trimmed());
    if (!cents || *cents <= 0)
        return Refusal{400, QStringLiteral("The price \"%1\" is not an amount of money above zero "
                                           "with at most two decimals.")
                                .arg(price.left(40))};
    if (const auto refusal = stays::aboveBound(QStringLiteral("The price"), *cents))
        return *refusal;
    return *cents;
}

Outcome<QStringList> roomRun(const QString& firstText, const QString& lastText) {
    const QString first = firstText.trimmed();
    const QString last = lastText.trimmed();
    if (first.isEmpty())
        return Refusal{400, QStringLiteral("The room's name or number is required.")};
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
        return Refusal{400, QStringLiteral("The first and last rooms of a run must end in a "
                                           "number after the same beginning, such as 101 to 108 "
                                           "or A1 to A8.")};
    const qint64 from = a.captured(2).toLongLong();
    const qint64 to = b.captured(2).toLongLong();
    if (to < from)
        return Refusal{400, QStringLiteral("The last room of a run (%1) comes before the first "
                                           "(%2).")
                                .arg(last, first)};
    if (to - from + 1 > kMaxRun)
        return Refusal{400, QStringLiteral("A run adds at most %1 rooms at once; %2 to %3 would "
                                           "be %4.")
                                .arg(kMaxRun)
                                .arg(first, last)
                                .arg(to - from + 1)};
    const QString prefix = a.captured(1);
    const QString digits = a.captured(2);
    const int width = digits.size() > 1 && digits.startsWith(u'0') ? int(digits.size()) : 0;
    QStringList names;
    for (qint64 n = from; n <= to; ++n) {
        const QString name = prefix + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
        if (const auto refusal = limits::tooLong("last", name, limits::kRoomName))
            return *refusal;
        names << name;
    }
    return names;
}

std::optional<Refusal> facilityDetailsRefused(const FacilityDetails& d) {
    if (d.name.trimmed().isEmpty())
        return Refusal{400, QStringLiteral("The facility's name is required.")};
    if (d.type.trimmed().isEmpty())
        return Refusal{400, QStringLiteral("The facility's kind (such as Hotel, Lodge or Guest "
                                           "House) is required.")};
    if (const auto refusal = limits::tooLong("name", d.name, limits::kFacilityName))
        return refusal;
    if (const auto refusal = limits::tooLong("type", d.type, limits::kFacilityType))
        return refusal;
    if (const auto refusal = limits::tooLong("location", d.location, limits::kPlace))
        return refusal;
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    if (!time.match(d.defaultCheckoutTime.trimmed()).hasMatch())
        return Refusal{400, QStringLiteral("The default check-out time must be a time of day such "
                                           "as 10:00 (24 hours, HH:MM).")};
    const QString online = d.onlineAvailability.trimmed();
    if (online != u"online" && online != u"offline")
        return Refusal{400, QStringLiteral("Whether the facility is offered online must be "
                                           "\"online\" or \"offline\".")};
    return std::nullopt;
}

} // namespace setup
