// The pictures of a rate, a room or the facility: the strip's thumbnails, "Add Picture" (the
// file read, checked and scaled off the drawing thread, then sent as "picture/add") and the
// removal of one ("picture/remove").
#pragma once

#include "context/screenstate.h"

#include <QJsonArray>
#include <QUrl>
#include <QVariantList>

class PictureStripState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// What the pictures belong to: "rate", "room" or "facility".
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged)
    /// The rate's or room's id (not needed for the facility).
    Q_PROPERTY(QVariant targetId READ targetId WRITE setTargetId NOTIFY targetChanged)
    /// The record's "images"; the strip keeps its own list from then on.
    Q_PROPERTY(QVariantList images READ imageList WRITE setImageList NOTIFY picturesChanged)
    /// One map per picture: "id", "thumbnail" (the small picture's address).
    Q_PROPERTY(QVariantList pictures READ pictures NOTIFY picturesChanged)
    /// Whether a picture is being read, scaled or sent.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit PictureStripState(QObject* parent = nullptr);

    QString target() const { return m_target; }
    void setTarget(const QString& target);
    QVariant targetId() const { return m_targetId; }
    void setTargetId(const QVariant& id);
    QJsonArray images() const { return m_images; }
    QVariantList imageList() const { return m_images.toVariantList(); }
    void setImageList(const QVariantList& images);
    QVariantList pictures() const;
    bool busy() const { return m_busy; }

    /// "Add Picture": the chosen file is checked and scaled on the thread pool, then sent.
    Q_INVOKABLE void addPicture(const QUrl& file);
    /// The remove button of one picture.
    Q_INVOKABLE void removePicture(const QVariant& pictureId);

    /// Sends a prepared picture (public for the tests, which skip the file dialog).
    void sendPicture(const QByteArray& bytes);

Q_SIGNALS:
    void targetChanged();
    void picturesChanged();
    void busyChanged();
    /// A picture was added or removed (the owner may reload what shows it elsewhere).
    void changed();

private:
    void setBusy(bool busy);
    void refuse(const QString& message);

    QString m_target;
    QVariant m_targetId;
    QJsonArray m_images;
    bool m_busy = false;
};
