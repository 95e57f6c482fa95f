/*
 * Picks the interface language at construction, from the settings or else the system locale, and
 * puts it in effect only in apply: the new catalogue's translator replaces the previous one, dates
 * switch locale, each served engine retranslates and both change signals fire. choose records a
 * recognised choice and applies it.
 */
#include "language/language.h"

#include "connection/settings.h"
#include "format/format.h"
#include "language/languagechanges.h"
#include "logging/logging.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

namespace {

// The English catalogue carries only the plural forms ("1 Night", "2 Nights"): every other
// English text is its own source.
QString catalogueFor(const QString& code) {
    return QStringLiteral(":/i18n/tesmor-manager_%1.qm").arg(code);
}

} // namespace

Language::Language(Settings* settings, const QLocale& systemLocale, QObject* parent)
    : QObject(parent)
    , m_settings(settings) {
    // A setting that is "system", empty or unrecognised yields an empty code, so the locale
    // decides.
    const QString chosen = settings ? codeForSetting(settings->language()) : QString();
    if (!chosen.isEmpty()) {
        m_code = chosen;
    } else {
        const QStringList tags = systemLocale.uiLanguages();
        // The first UI language tag, such as "sw-TZ", is preferred over the locale name.
        m_code = codeForLocale(tags.isEmpty() ? systemLocale.name() : tags.constFirst());
    }
}

Language::~Language() {
    // The translators are children of this object and are deleted with it; only their installation
    // needs undoing.
    for (QTranslator* translator : std::as_const(m_translators))
        QCoreApplication::removeTranslator(translator);
}

QString Language::codeForLocale(const QString& name) {
    const QString lower = name.trimmed().toLower();
    // Matches "sw" alone or followed by _, - or ., so "swe" stays English.
    if (lower == swahili || lower.startsWith(QStringLiteral("sw_")) ||
        lower.startsWith(QStringLiteral("sw-")) || lower.startsWith(QStringLiteral("sw.")))
        return swahili;
    return english;
}

QString Language::codeForSetting(const QString& value) {
    const QString lower = value.trimmed().toLower();
    if (lower.isEmpty() || lower == QStringLiteral("system"))
        return {};
    if (lower == english || lower == QStringLiteral("english"))
        return english;
    if (lower == QStringLiteral("kiswahili") || lower == QStringLiteral("swahili") ||
        codeForLocale(lower) == swahili)
        return swahili;
    return {};
}

QLocale Language::dateLocale() const {
    return m_code == swahili ? QLocale(QLocale::Swahili, QLocale::Tanzania)
                             : QLocale(QLocale::English, QLocale::UnitedStates);
}

void Language::serve(QQmlEngine* engine) {
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
}

void Language::apply() {
    for (QTranslator* translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    auto* translator = new QTranslator(this);
    // A missing catalogue leaves no translator installed, so the source texts show.
    if (translator->load(catalogueFor(m_code))) {
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    } else {
        qCWarning(lcApp) << "No catalogue for the language" << m_code;
        delete translator;
    }
    format::setDateLocale(dateLocale());
    // Recorded so setCode can tell a code already in effect from one that has only been chosen.
    m_applied = m_code;
    for (const QPointer<QQmlEngine>& engine : std::as_const(m_engines)) {
        // Engines destroyed since serve are null here and are skipped.
        if (engine)
            engine->retranslate();
    }
    Q_EMIT languageChanged();
    Q_EMIT LanguageChanges::instance()->changed();
}

void Language::choose(const QString& code) {
    const QString chosen = codeForSetting(code);
    if (chosen.isEmpty())
        return;
    if (m_settings)
        m_settings->saveLanguage(chosen);
    setCode(chosen);
}

void Language::setCode(const QString& code) {
    // Skips only when the code is both chosen and applied, so a first call before apply still
    // applies it.
    if (code == m_code && code == m_applied)
        return;
    m_code = code;
    apply();
}
