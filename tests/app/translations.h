// The application's catalogues in the tests: the English one (the plural forms of the source
// texts, "1 Night" and "2 Nights") that every test reads, as the program does, and a language a
// test switches to for a while.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace testtranslations {

inline QString cataloguePath(const QString& language) {
    return QStringLiteral(":/i18n/tesmor-manager_") + language + QStringLiteral(".qm");
}

/// The catalogue of a language, installed for as long as the object lives; the one installed
/// last is asked first.
class Language {
public:
    explicit Language(const QString& language) {
        m_loaded = m_translator.load(cataloguePath(language)) &&
                   QCoreApplication::installTranslator(&m_translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace testtranslations
