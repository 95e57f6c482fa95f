/*
 * Turns a first and a last room name into a run of names and posts "rooms/create" for the rate set
 * through setRate. A non-empty list answer closes the sheet, announces the rooms added and reloads
 * the rates page. roomRun is the one check behind both the preview (runText) and addRooms, so an
 * accepted preview means an accepted send. The answer handler holds only guarded pointers, so the
 * sheet or the rates page may be gone by then.
 */
#include "addroomsstate.h"

#include "format/format.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// A name split into the text before its last digits and those digits ("Room 01" → "Room ",
/// "01"); no digits at the end gives an empty number.
std::pair<QString, QString> splitNumber(const QString& name) {
    // The prefix is matched lazily, so it takes everything before the final digit run. For
    // example, "Room 01" gives "Room " and "01", "101" gives "" and "101", and "A1B" does not
    // match.
    static const QRegularExpression tail(u"^(.*?)([0-9]+)$"_s);
    const QRegularExpressionMatch match = tail.match(name);
    if (!match.hasMatch())
        return {name, QString()};
    return {match.captured(1), match.captured(2)};
}

} // namespace

RoomRun AddRoomsState::roomRun(const QString& first, const QString& last) {
    const QString from = first.trimmed();
    const QString to = last.trimmed();
    if (from.isEmpty())
        return {{}, tr("This field must not be empty")};
    // An empty last field, or one equal to the first, means a single room, which need not end in
    // digits.
    if (to.isEmpty() || to == from)
        return {{from}, {}};
    const auto [prefix, firstNumber] = splitNumber(from);
    const auto [lastPrefix, lastNumber] = splitNumber(to);
    // The prefixes must be identical, so "A101" and "B108" are refused, as is "101" with "Room
    // 108".
    if (firstNumber.isEmpty() || lastNumber.isEmpty() || prefix != lastPrefix)
        return {{},
                tr("The first and last room must end in numbers after the same text, like 101 "
                   "and 108.")};
    // Nine digits at most keep the numbers far inside an int.
    if (firstNumber.size() > 9 || lastNumber.size() > 9)
        return {{}, tr("These room numbers are too long.")};
    // Nine digits at most is 999,999,999, below the int limit, so these conversions cannot
    // overflow.
    const int start = firstNumber.toInt();
    const int end = lastNumber.toInt();
    if (end < start)
        return {{}, tr("The last room must come after the first.")};
    // The run is inclusive: 101 to 108 is 8 rooms.
    if (end - start + 1 > maximumRun)
        return {{}, tr("At most %n rooms can be added at once.", nullptr, maximumRun)};
    // A leading zero in the first number fixes the width for all the names. For example, "01" to
    // "12" gives "01" … "12", while "1" to "12" gives "1" … "12" unpadded.
    const int width = firstNumber.startsWith(u'0') ? int(firstNumber.size()) : 0;
    RoomRun run;
    for (int number = start; number <= end; ++number)
        run.names.append(prefix + u"%1"_s.arg(number, width, 10, QLatin1Char('0')));
    return run;
}

QString AddRoomsState::runText(const QString& first, const QString& last) {
    const RoomRun run = roomRun(first, last);
    if (run.names.isEmpty())
        return {};
    if (run.names.size() == 1)
        return tr("Adds room %1.").arg(run.names.first());
    return tr("Adds %n rooms: %1 to %2.", nullptr, int(run.names.size()))
        .arg(run.names.first(), run.names.last());
}

void AddRoomsState::setRate(const QVariantMap& rate) {
    // Only the first non-empty rate is taken, and later calls change nothing.
    if (!m_rate.isEmpty() || rate.isEmpty())
        return;
    m_rate = QJsonObject::fromVariantMap(rate);
    Q_EMIT rateChanged();
}

void AddRoomsState::setRefresh(RatesState* refresh) {
    if (m_refresh == refresh)
        return;
    m_refresh = refresh;
    Q_EMIT refreshChanged();
}

QString AddRoomsState::title() const {
    return tr("Rooms for %1").arg(format::valueText(m_rate.value(u"name"_s)));
}

void AddRoomsState::setErrors(const QString& first, const QString& last) {
    if (first == m_firstError && last == m_lastError)
        return;
    m_firstError = first;
    m_lastError = last;
    Q_EMIT errorsChanged();
}

// Does nothing without services or while a request is out.
void AddRoomsState::addRooms(const QString& first, const QString& last) {
    if (!ready() || loading())
        return;
    const RoomRun run = roomRun(first, last);
    // Trimming decides the field, matching how roomRun tests emptiness.
    if (run.names.isEmpty()) {
        // An empty first field is that field's fault; a run that is no run is the last's.
        if (first.trimmed().isEmpty())
            setErrors(run.error, {});
        else
            setErrors({}, run.error);
        return;
    }
    setErrors({}, {});

    setLoading(true);
    FormBody body{{u"rate_id"_s, format::valueText(m_rate.value(u"id"_s))},
                  {u"first"_s, first.trimmed()}};
    // The server gets the typed first and last names, not the generated list. "last" is sent only
    // for a run of more than one, so a single room sends "first" alone.
    if (run.names.size() > 1)
        body.append({u"last"_s, last.trimmed()});
    const QString rateName = format::valueText(m_rate.value(u"name"_s));
    const QPointer<AddRoomsState> sheet(this);
    const QPointer<AppContext> services(app());
    const QPointer<RatesState> ratesPage(m_refresh);
    services->network()->postNetworkData(
        u"rooms/create"_s, body, services,
        [sheet] {
            if (sheet)
                sheet->setLoading(false);
        },
        [sheet, services, ratesPage, rateName](const NetworkResult& result) {
            // A refusal (a clashing name, its dialog shown) leaves the sheet open.
            if (!result.isData() || !result.data.isArray() || result.list().isEmpty() || !services)
                return;
            if (sheet)
                Q_EMIT sheet->closeRequested();
            // One room is announced by the name in the answer, and several rooms by their count,
            // both with the rate name taken when the request was sent.
            const QJsonArray rooms = result.list();
            services->notices()->success(
                rooms.size() == 1
                    ? tr("Room %1 was added to %2.")
                          .arg(format::valueText(rooms.first().toObject().value(u"name"_s)),
                               rateName)
                    : tr("%n rooms were added to %1.", nullptr, int(rooms.size())).arg(rateName));
            if (ratesPage)
                ratesPage->getRates();
        });
}
