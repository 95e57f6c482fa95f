// The small local store: JSON objects under text keys ("employee", "tickets") kept in one file
// that only the user can read, written atomically, and read from memory after start-up.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class LocalStore : public QObject {
    Q_OBJECT

public:
    /// The product's file: QStandardPaths::AppDataLocation + "/local-store.json".
    static QString defaultPath();

    explicit LocalStore(const QString& path = defaultPath(), QObject* parent = nullptr);

    /// The object under `key`; an empty object when nothing is stored there.
    QJsonObject getLocalData(const QString& key) const;
    /// Replaces the object under `key`; readers see it at once, the file follows.
    void setLocalData(const QString& key, const QJsonObject& value);
    /// Removes the signed-in employee ("employee"); every other entry stays.
    void removeLocalData();

    QString path() const { return m_path; }

Q_SIGNALS:
    /// The file could not be written; the entries stay in memory for this session.
    void writeFailed(const QString& reason);

private:
    void load();
    void save();

    QString m_path;
    QJsonObject m_entries;
};
