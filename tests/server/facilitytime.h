// What the server's tests over a running facility share: the facility's wall clock (Dar es
// Salaam), times as the desk writes them, a payment split as the desk sends it, and the values
// of one key across a list of records.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <utility>

namespace facilitytime {

inline QTimeZone facilityZone() {
    return QTimeZone("Africa/Dar_es_Salaam");
}
inline QDate today() {
    return QDateTime::currentDateTimeUtc().toTimeZone(facilityZone()).date();
}
/// Milliseconds of an instant of the facility's wall clock.
inline qint64 at(const QDate& day, int hour, int minute = 0, int second = 0, int ms = 0) {
    return QDateTime(day, QTime(hour, minute, second, ms), facilityZone()).toMSecsSinceEpoch();
}
/// The same, `day` days from today.
inline qint64 at(int day, int hour, int minute = 0) {
    return at(today().addDays(day), hour, minute);
}
/// A wall-clock time of the facility as the desk writes it.
inline QString when(const QDate& day, int hour = 0, int minute = 0) {
    return QDateTime(day, QTime(hour, minute), facilityZone())
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}
/// The same, `day` days from today.
inline QString when(int day, int hour = 0, int minute = 0) {
    return when(today().addDays(day), hour, minute);
}
/// "Mar 07" for a day.
inline QString shortDay(const QDate& day) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM dd"));
}
inline QString shortDay(int day) {
    return shortDay(today().addDays(day));
}

/// A payment split as the desk sends it; an empty amount leaves the method unchosen.
inline QString split(const QString& cash, const QString& mobile = {}, const QString& card = {},
                     const QString& debt = {}) {
    QJsonObject out;
    const QList<std::pair<const char*, QString>> methods{
        {"cash", cash}, {"mobile", mobile}, {"card", card}, {"debt", debt}};
    for (const auto& [key, amount] : methods)
        out.insert(QLatin1String(key),
                   QJsonObject{{"amount", amount.isEmpty() ? QStringLiteral("0") : amount},
                               {"mode", QStringLiteral("Partial Payment")},
                               {"selection", !amount.isEmpty()}});
    return QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact));
}

/// The value of `key` of every record of `list`, as text.
inline QStringList field(const QJsonArray& list, const char* key) {
    QStringList out;
    for (const QJsonValue& v : list)
        out << v.toObject().value(QLatin1String(key)).toVariant().toString();
    return out;
}

} // namespace facilitytime
