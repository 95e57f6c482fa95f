/*
 * Builds the launcher's tile records from a lowercase name and an icon file, adding fixed version
 * and author fields, a label and a picture address; the default record is built the same way under
 * the name "None". The records are rebuilt on every read, and the constructor relays each language
 * change as appsChanged so QML reads them again and gets labels in the new language. screenFor
 * maps the four known names to screen names, and callApp falls back to "MainAccount" when
 * screenFor gives nothing.
 */
#include "miniapplauncherstate.h"

#include "format/format.h"
#include "language/languagechanges.h"

#include <QCoreApplication>

namespace {

// The tiles' names as the launcher shows them.
constexpr const char* tileNames[] = {
    QT_TRANSLATE_NOOP("MiniApps", "Expenses"), QT_TRANSLATE_NOOP("MiniApps", "Payments"),
    QT_TRANSLATE_NOOP("MiniApps", "Rates"),    QT_TRANSLATE_NOOP("MiniApps", "Employees"),
    QT_TRANSLATE_NOOP("MiniApps", "None"),
};

// The label is looked up by its capitalized form because the translations are registered under the
// capitalized source texts, for example "expenses" becomes "Expenses" and is then translated. A
// name missing from the table comes back capitalized but untranslated.
QString tileLabel(const QString& name) {
    const QString shown = format::toCapitalized(name);
    for (const char* tile : tileNames) {
        if (shown == QLatin1String(tile))
            return QCoreApplication::translate("MiniApps", tile);
    }
    return shown;
}

// The label is worked out at call time, so it follows the current language. The picture is the
// icon file after the resource prefix, for example "budget.png" becomes
// "qrc:/assets/icons/budget.png".
QVariantMap record(const QString& name, const QString& icon) {
    return {
        {QStringLiteral("appName"), name},
        {QStringLiteral("appVersion"), QStringLiteral("1.0.0.1-1")},
        {QStringLiteral("author"), QStringLiteral("Zorvath")},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("label"), tileLabel(name)},
        {QStringLiteral("picture"), QStringLiteral("qrc:/assets/icons/") + icon},
    };
}

} // namespace

MiniAppLauncherState::MiniAppLauncherState(QObject* parent)
    : QObject(parent) {
    connect(LanguageChanges::instance(), &LanguageChanges::changed, this,
            &MiniAppLauncherState::appsChanged);
}

QVariantList MiniAppLauncherState::allApps() {
    return {
        record(QStringLiteral("expenses"), QStringLiteral("budget.png")),
        record(QStringLiteral("payments"), QStringLiteral("bill.png")),
        record(QStringLiteral("rates"), QStringLiteral("key-card.png")),
        record(QStringLiteral("employees"), QStringLiteral("badge.png")),
    };
}

QVariantMap MiniAppLauncherState::defaultRecord() {
    return record(QStringLiteral("None"), QStringLiteral("none.png"));
}

// The match is exact and case-sensitive against the lowercase names, so the default record's
// "None" or any capitalized name gives an empty result.
QString MiniAppLauncherState::screenFor(const QVariantMap& record) {
    const QString name = record.value(QStringLiteral("appName")).toString();
    if (name == QLatin1String("expenses"))
        return QStringLiteral("Expenses");
    if (name == QLatin1String("payments"))
        return QStringLiteral("Payments");
    if (name == QLatin1String("rates"))
        return QStringLiteral("Rates");
    if (name == QLatin1String("employees"))
        return QStringLiteral("Employees");
    return {};
}

QString MiniAppLauncherState::callApp(const QVariantMap& record) {
    const QString screen = screenFor(record);
    return screen.isEmpty() ? QStringLiteral("MainAccount") : screen;
}
