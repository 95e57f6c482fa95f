/*
 * Keeps the strip's pictures as a JSON array and turns them into id-and-thumbnail maps for the
 * view. Adding runs prepareFile on the global thread pool and returns to the main thread through a
 * queued call on the application object. It then posts the base64 bytes as "picture/add". Removing
 * posts "picture/remove". Both answers edit the local list in place and emit picturesChanged and
 * changed. The busy flag blocks a second add or remove while one is running.
 */
#include "picturestripstate.h"

#include "format/format.h"
#include "logging/logging.h"
#include "pictureprep.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

using namespace Qt::StringLiterals;

// Thumbnail addresses come from the app's settings, so a new app re-emits picturesChanged; with no
// app, every thumbnail is an empty string.
PictureStripState::PictureStripState(QObject* parent)
    : ScreenState(parent) {
    // The addresses need the settings: a strip given its pictures first redraws with them.
    connect(this, &ScreenState::appChanged, this, &PictureStripState::picturesChanged);
}

void PictureStripState::setTarget(const QString& target) {
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
}

// Shares targetChanged with setTarget, so a change to either the target or its id is announced the
// same way.
void PictureStripState::setTargetId(const QVariant& id) {
    if (m_targetId == id)
        return;
    m_targetId = id;
    Q_EMIT targetChanged();
}

void PictureStripState::setImageList(const QVariantList& images) {
    // The list is converted before comparing, so setting the same images again emits nothing.
    const QJsonArray list = QJsonArray::fromVariantList(images);
    if (list == m_images)
        return;
    m_images = list;
    Q_EMIT picturesChanged();
}

QVariantList PictureStripState::pictures() const {
    QVariantList entries;
    for (const QJsonValue& value : m_images) {
        const QJsonObject picture = value.toObject();
        // The thumbnail is the settings' address for the picture's "optimizedImage" value.
        const QString file = format::valueText(picture.value(u"optimizedImage"_s));
        entries.append(QVariantMap{
            {u"id"_s, picture.value(u"id"_s).toVariant()},
            {u"thumbnail"_s, app() ? app()->settings()->imageFor(file) : QString()},
        });
    }
    return entries;
}

void PictureStripState::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void PictureStripState::refuse(const QString& message) {
    setBusy(false);
    if (app())
        app()->notices()->error(message);
}

void PictureStripState::addPicture(const QUrl& file) {
    // Ignored silently while not ready, while another picture is in progress, or for an empty
    // address.
    if (!ready() || m_busy || file.isEmpty())
        return;
    setBusy(true);
    // A local file address becomes a path; any other address is passed on as its full text.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // The guarded pointer lets the worker and the queued call see that the strip was destroyed
    // meanwhile, and drop the result.
    const QPointer<PictureStripState> self(this);
    // Reading, decoding and scaling a camera's picture takes long: never on the drawing thread.
    QThreadPool::globalInstance()->start([self, path] {
        const pictures::Prepared prepared = pictures::prepareFile(path);
        // Queued onto the application object, so refuse and sendPicture run on the main thread
        // rather than the pool's.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, prepared] {
                if (!self)
                    return;
                if (!prepared.error.isEmpty())
                    self->refuse(prepared.error);
                else
                    self->sendPicture(prepared.bytes);
            },
            Qt::QueuedConnection);
    });
}

// busy is set here as well because sendPicture may be called directly, without addPicture.
void PictureStripState::sendPicture(const QByteArray& bytes) {
    if (!ready())
        return;
    setBusy(true);
    FormBody body{{u"target"_s, m_target}};
    // Any target other than "facility" (a rate or a room) also sends its id.
    if (m_target != u"facility"_s)
        body.append({u"target_id"_s, format::valueText(m_targetId)});
    body.append({u"picture"_s, QString::fromLatin1(bytes.toBase64())});
    qCInfo(lcApp) << "Sending a picture of" << bytes.size() << "bytes for" << m_target;
    const QPointer<PictureStripState> self(this);
    app()->network()->postNetworkData(
        u"picture/add"_s, body, this,
        [self] {
            if (self)
                self->setBusy(false);
        },
        [self](const NetworkResult& result) {
            if (!self || !result.hasRecord())
                return;
            // The answer's record is appended to the local list instead of reloading all pictures.
            self->m_images.append(result.object());
            Q_EMIT self->picturesChanged();
            self->app()->notices()->success(tr("The picture was added."));
            Q_EMIT self->changed();
        });
}

void PictureStripState::removePicture(const QVariant& pictureId) {
    if (!ready() || m_busy)
        return;
    setBusy(true);
    // Ids are compared as text, so a number 7 and a text "7" match.
    const QString id = format::valueText(pictureId);
    const QPointer<PictureStripState> self(this);
    app()->network()->postNetworkData(
        u"picture/remove"_s, {{u"picture_id"_s, id}}, this,
        [self] {
            if (self)
                self->setBusy(false);
        },
        [self, id](const NetworkResult& result) {
            if (!self || !result.isData())
                return;
            // Keeps every picture whose id differs; when none matches, the list is unchanged but
            // the signals and the notice still follow.
            QJsonArray kept;
            for (const QJsonValue& picture : std::as_const(self->m_images))
                if (format::valueText(picture.toObject().value(u"id"_s)) != id)
                    kept.append(picture);
            self->m_images = kept;
            Q_EMIT self->picturesChanged();
            self->app()->notices()->warning(tr("The picture was removed."));
            Q_EMIT self->changed();
        });
}
