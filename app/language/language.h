// The interface language: English or Swahili. It follows the computer's locale (sw_TZ, sw) unless
// the settings name one; choosing another on the account page swaps the translators at once,
// retranslates every QML engine it serves and tells the C++ that caches texts through
// `languageChanged`, so nobody is signed out by a change of language.
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QTranslator;
class Settings;

class Language : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The language is one of the application's services; use App.language.")
    /// "en" or "sw": the language the interface shows now.
    Q_PROPERTY(QString code READ code NOTIFY languageChanged)

public:
    static inline const QString english = QStringLiteral("en");
    static inline const QString swahili = QStringLiteral("sw");

    /// `settings` may name the language; without it `systemLocale` decides.
    explicit Language(Settings* settings, const QLocale& systemLocale = QLocale::system(),
                      QObject* parent = nullptr);
    ~Language() override;

    /// "sw" for a Swahili locale name or language tag ("sw_TZ", "sw-KE", "sw"), else "en".
    static QString codeForLocale(const QString& name);
    /// "sw" or "en" for a setting's value; empty when the value names neither.
    static QString codeForSetting(const QString& value);

    QString code() const { return m_code; }
    /// The locale of dates in this language (Swahili month and day names).
    QLocale dateLocale() const;
    /// The value sent as Accept-Language with every request.
    QString acceptLanguage() const { return m_code; }

    /// Retranslates `engine` whenever the language changes.
    void serve(QQmlEngine* engine);
    /// Puts the language in effect: the translators, the date locale, the engines.
    void apply();
    /// The user's choice from the account page: in effect at once and kept in the user's
    /// settings file for the next start.
    Q_INVOKABLE void choose(const QString& code);

Q_SIGNALS:
    /// After the translators are swapped: texts made in C++ are made again.
    void languageChanged();

private:
    void setCode(const QString& code);

    Settings* m_settings;
    QString m_code;
    QString m_applied;
    QList<QTranslator*> m_translators;
    QList<QPointer<QQmlEngine>> m_engines;
};
