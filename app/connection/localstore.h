// The small local store: JSON objects under text keys ("employee", "tickets") kept in one file
// that only the user can read, written atomically by a writer thread, and read from memory.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class LocalStore : public QObject {
    Q_OBJECT

public:
    /// The product's file: QStandardPaths::AppDataLocation + "/local-store.json".
    static QString defaultPath();

    explicit LocalStore(const QString& path = defaultPath(), QObject* parent = nullptr);
    /// Waits for the file to hold the last write.
    ~LocalStore() override;

    /// The object under `key`; an empty object when nothing is stored there.
    QJsonObject getLocalData(const QString& key) const;
    /// Replaces the object under `key`; readers see it at once, the file follows on the writer
    /// thread.
    void setLocalData(const QString& key, const QJsonObject& value);
    /// Removes the signed-in employee ("employee"); every other entry stays.
    void removeLocalData();
    /// Blocks until the file holds every write made so far (or the writing failed).
    void flush();

    QString path() const { return m_path; }

Q_SIGNALS:
    /// The file could not be written; the entries stay in memory for this session. Emitted on
    /// the store's own thread, after the call that asked for the write has returned.
    void writeFailed(const QString& reason);

private:
    void load();
    void scheduleSave();
    void writerLoop();
    bool writeFile(const QJsonObject& entries, QString* error) const;

    QString m_path;
    QJsonObject m_entries;

    // The writer thread takes the newest snapshot only: writes that arrive while it is busy
    // collapse into one, so the last write wins and the file never goes back in time.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<QJsonObject> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_writer;
};
