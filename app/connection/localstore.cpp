#include "localstore.h"

#include "logging/logging.h"

#include <QCoreApplication>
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
    // Quitting right after a write must not lose it, even when the store itself outlives the
    // event loop (its owner is destroyed late, or never).
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &LocalStore::flush);
}

LocalStore::~LocalStore() {
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable())
        m_writer.join();
}

QJsonObject LocalStore::getLocalData(const QString& key) const {
    return m_entries.value(key).toObject();
}

void LocalStore::setLocalData(const QString& key, const QJsonObject& value) {
    m_entries.insert(key, value);
    scheduleSave();
}

void LocalStore::removeLocalData() {
    if (!m_entries.contains(QStringLiteral("employee")))
        return;
    m_entries.remove(QStringLiteral("employee"));
    scheduleSave();
}

void LocalStore::flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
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

void LocalStore::scheduleSave() {
    {
        std::lock_guard lock(m_mutex);
        // A copy of the entries shares their data until this thread changes them again; the
        // encoding and the disk work happen on the writer.
        m_pending = m_entries;
        if (!m_writer.joinable())
            m_writer = std::thread([this] { writerLoop(); });
    }
    m_wake.notify_one();
}

void LocalStore::writerLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending)
            return;
        const QJsonObject entries = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        lock.unlock();

        QString error;
        if (!writeFile(entries, &error)) {
            qCWarning(lcStore) << "Local store could not be written:" << error;
            QMetaObject::invokeMethod(
                this, [this, error] { Q_EMIT writeFailed(error); }, Qt::QueuedConnection);
        }

        lock.lock();
        m_writing = false;
        if (!m_pending)
            m_idle.notify_all();
    }
}

bool LocalStore::writeFile(const QJsonObject& entries, QString* error) const {
    const QFileInfo info(m_path);
    QDir dir = info.absoluteDir();
    if (!dir.exists()) {
        dir.mkpath(QStringLiteral("."));
        QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Owner-only before any byte is written: the entries hold the session token.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
