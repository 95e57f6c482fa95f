/*
 * Builds the settings from build-time defaults, then overlays INI files: the computer's folders
 * from least to most important, then the user's file. Each non-empty key overrides the one before
 * it. Every setter compares before assigning and emits the single changed signal. Avatar and image
 * addresses are derived from the server address each time they are read.
 */
#include "settings.h"

#include "logging/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString withoutTrailingSlash(QString address) {
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

} // namespace

Settings::Settings(QObject* parent)
    : QObject(parent)
    , m_serverAddress(withoutTrailingSlash(QStringLiteral(TESMOR_SERVER_ADDRESS)))
    , m_supportEmail(QStringLiteral(TESMOR_SUPPORT_EMAIL))
    , m_avatarAddress(QStringLiteral(TESMOR_AVATAR_ADDRESS)) {}

QString Settings::userConfigPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/tesmor-manager.conf");
}

QStringList Settings::systemConfigPaths() {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList paths;
    // Most important first in the list: read in reverse, so that it is read last.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // standardLocations lists the most important folder first. Reading the list backwards means
    // the most important is loaded last and wins. The user's own writable folder is skipped.
    for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
        if (*it != own)
            paths << *it + QStringLiteral("/Tesmor/tesmor-manager.conf");
    }
    return paths;
}

void Settings::loadInstalledFiles() {
    for (const QString& path : systemConfigPaths())
        loadFile(path);
    loadFile(userConfigPath());
}

void Settings::loadFile(const QString& path) {
    // A missing file silently keeps the current values.
    if (!QFileInfo::exists(path))
        return;
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        qCWarning(lcApp) << "Settings file could not be read:" << path;
        return;
    }
    const auto text = [&file](const char* key) {
        // Values are trimmed, so a whitespace-only value counts as empty and keeps the earlier
        // one.
        return file.value(QLatin1String(key)).toString().trimmed();
    };
    if (const QString v = text("server/address"); !v.isEmpty())
        setServerAddress(v);
    if (const QString v = text("support/email"); !v.isEmpty())
        setSupportEmail(v);
    if (const QString v = text("avatar/address"); !v.isEmpty())
        setAvatarAddress(v);
    if (const QString v = text("interface/language"); !v.isEmpty())
        setLanguage(v);
}

void Settings::setLanguage(const QString& language) {
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT changed();
}

void Settings::saveLanguage(const QString& language) {
    setLanguage(language);
    // The folder is created on first save. If the write fails, the warning is logged and the
    // language stays set for this session.
    QDir().mkpath(QFileInfo(userConfigPath()).path());
    QSettings file(userConfigPath(), QSettings::IniFormat);
    file.setValue(QStringLiteral("interface/language"), language);
    file.sync();
    if (file.status() != QSettings::NoError)
        qCWarning(lcApp) << "The language could not be kept in" << userConfigPath();
}

void Settings::setServerAddress(const QString& address) {
    const QString cleaned = withoutTrailingSlash(address);
    if (cleaned == m_serverAddress)
        return;
    m_serverAddress = cleaned;
    Q_EMIT changed();
}

void Settings::setSupportEmail(const QString& email) {
    if (email == m_supportEmail)
        return;
    m_supportEmail = email;
    Q_EMIT changed();
}

QString Settings::avatarAddress() const {
    // Derived on each read, so it follows later changes to the server address.
    return m_avatarAddress.isEmpty() ? m_serverAddress + QStringLiteral("/api/") : m_avatarAddress;
}

void Settings::setAvatarAddress(const QString& address) {
    if (address == m_avatarAddress)
        return;
    m_avatarAddress = address;
    Q_EMIT changed();
}

QString Settings::avatarFor(const QString& name) const {
    // The name is a query value: encode it so "&" or "#" in a name cannot change the address.
    return avatarAddress() + QStringLiteral("?name=") +
           QString::fromUtf8(QUrl::toPercentEncoding(name)) +
           QStringLiteral("&background=random&size=512&font-size=0.5&length=1&bold=true");
}

QString Settings::imageFor(const QString& fileName) const {
    // An empty name gives an empty address rather than the bare image folder. "/" is encoded too,
    // so the name stays one path segment: "a b.png" becomes "a%20b.png".
    if (fileName.isEmpty())
        return {};
    return imageBase() + QString::fromUtf8(QUrl::toPercentEncoding(fileName));
}
