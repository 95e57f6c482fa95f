// The three settings of the application: the server address, the support e-mail and the avatar
// service address. Defaults come from the build; the computer's Tesmor/tesmor-manager.conf (set
// once per desk by an administrator) overrides them, and the user's own file overrides that.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Settings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings are read once at start-up; use App.settings.")
    /// Scheme, host and port of the facility server, without a trailing slash.
    Q_PROPERTY(QString serverAddress READ serverAddress WRITE setServerAddress NOTIFY changed)
    /// Shown in the connection-failure message.
    Q_PROPERTY(QString supportEmail READ supportEmail WRITE setSupportEmail NOTIFY changed)
    /// Address of the avatar service, ending in "/api/".
    Q_PROPERTY(QString avatarAddress READ avatarAddress WRITE setAvatarAddress NOTIFY changed)
    /// The interface language the settings name ("en", "sw"); empty: the computer's locale.
    Q_PROPERTY(QString language READ language NOTIFY changed)
    /// Where server images are found: the server address followed by "/public/images/".
    Q_PROPERTY(QString imageBase READ imageBase NOTIFY changed)

public:
    /// Build-time defaults only.
    explicit Settings(QObject* parent = nullptr);

    /// The user's file: QStandardPaths::AppConfigLocation + "/tesmor-manager.conf".
    static QString userConfigPath();
    /// The computer's files, least important first: "Tesmor/tesmor-manager.conf" in each of the
    /// system's configuration folders (/etc/xdg on Linux, as $XDG_CONFIG_DIRS lists them).
    static QStringList systemConfigPaths();
    /// Loads the computer's files, then the user's.
    void loadInstalledFiles();
    /// Reads [server] address, [support] email, [avatar] address and [interface] language from
    /// an INI file; keys that are missing or empty keep their current value.
    void loadFile(const QString& path);

    QString serverAddress() const { return m_serverAddress; }
    void setServerAddress(const QString& address);
    QString supportEmail() const { return m_supportEmail; }
    void setSupportEmail(const QString& email);
    QString avatarAddress() const;
    void setAvatarAddress(const QString& address);
    QString language() const { return m_language; }
    void setLanguage(const QString& language);
    /// Sets the language and keeps it in the user's file, which the next start reads last.
    void saveLanguage(const QString& language);
    QString imageBase() const { return m_serverAddress + QStringLiteral("/public/images/"); }

    /// The picture of a person: the avatar service drawing the initial of `name`.
    Q_INVOKABLE QString avatarFor(const QString& name) const;
    /// The address of a server image from its file name ("optimizedImage").
    Q_INVOKABLE QString imageFor(const QString& fileName) const;

Q_SIGNALS:
    void changed();

private:
    QString m_serverAddress;
    QString m_supportEmail;
    QString m_avatarAddress; // empty: derived from the server address
    QString m_language;      // empty: the computer's locale decides
};
