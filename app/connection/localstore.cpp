#include "localstore.h"

#include "logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

QString LocalStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/local-store.json");
}

LocalStore::LocalStore(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path) {
    load();
}

QJsonObject LocalStore::getLocalData(const QString& key) const {
    return m_entries.value(key).toObject();
}

void LocalStore::setLocalData(const QString& key, const QJsonObject& value) {
    m_entries.insert(key, value);
    save();
}

void LocalStore::removeLocalData() {
    if (!m_entries.contains(QStringLiteral("employee")))
        return;
    m_entries.remove(QStringLiteral("employee"));
    save();
}

void LocalStore::load() {
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore) << "Local store could not be opened, starting empty:" << m_path;
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // A damaged file must not stop the application: start signed out, keep the old file
        // until the next write replaces it.
        qCWarning(lcStore) << "Local store is not a JSON object, starting empty:" << m_path;
        return;
    }
    m_entries = document.object();
}

void LocalStore::save() {
    const QFileInfo info(m_path);
    QDir dir = info.absoluteDir();
    if (!dir.exists()) {
        dir.mkpath(QStringLiteral("."));
        QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStore) << "Local store could not be written:" << file.errorString();
        Q_EMIT writeFailed(file.errorString());
        return;
    }
    // Owner-only before any byte is written: the entries hold the session token.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(m_entries).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        qCWarning(lcStore) << "Local store could not be written:" << file.errorString();
        Q_EMIT writeFailed(file.errorString());
    }
}
