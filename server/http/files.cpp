/*
 * Serves picture files from one folder, and generated avatar pictures, over GET routes. An image
 * is answered only if its name is plain and has a known image suffix, and the file passes checks
 * made relative to the folder. Its bytes then get a short SHA-1 tag for conditional requests.
 * Avatar requests are decoded from query items and handed to one AvatarStudio, whose callback
 * answers with the picture or 503.
 */
#include "http/files.h"

#include "http/httpserver.h"
#include "media/avatarstudio.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The first character may not be a dot, so a name like ".env" fails, and names are at most 128
// characters long; "a..b" matches the pattern but is refused by the ".." check.
bool isPlainFileName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

// Returns nullopt if the folder or file cannot be opened or the file is not servable; a short read
// yields the bytes read so far.
std::optional<QByteArray> readPictureFile(const QString& folder, const QString& name,
                                          qint64 maxBytes) {
    // Resolving the name against this directory descriptor keeps the lookup inside the folder,
    // since a plain name has no '/'.
    const int dir =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return std::nullopt;
    const QByteArray file = QFile::encodeName(name);
    auto servable = [maxBytes](const struct stat& info) {
        return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_size <= maxBytes;
    };
    // Looked at before it is opened: a second name of the database file must not even be
    // opened, because closing any handle of a file drops the process's locks on it.
    struct stat before = {};
    // With AT_SYMLINK_NOFOLLOW a symlink is seen as itself and fails S_ISREG.
    if (::fstatat(dir, file.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0 || !servable(before)) {
        ::close(dir);
        return std::nullopt;
    }
    // O_NOFOLLOW refuses a symlink put in place after the check; O_NONBLOCK keeps the open from
    // blocking.
    const int fd =
        ::openat(dir, file.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    ::close(dir);
    if (fd < 0)
        return std::nullopt;
    struct stat opened = {};
    std::optional<QByteArray> bytes;
    // Matching device and inode against the first stat ensures the opened file is the one that was
    // checked.
    if (::fstat(fd, &opened) == 0 && servable(opened) && opened.st_dev == before.st_dev &&
        opened.st_ino == before.st_ino) {
        QByteArray content(qsizetype(opened.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < content.size()) {
            const ssize_t got = ::read(fd, content.data() + done, size_t(content.size() - done));
            // Zero means the file ended early and a negative value is an error; either way the
            // loop stops.
            if (got <= 0)
                break;
            done += got;
        }
        content.truncate(done);
        bytes = content;
    }
    ::close(fd);
    return bytes;
}

namespace {

// A larger picture is answered as missing.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;
constexpr qint64 kAvatarCacheBytes = 16 * 1024 * 1024;
constexpr int kMaxAvatarsWaiting = 64;

// An unknown suffix gives an empty type, which serveImage answers as missing; "A.PNG" gives
// image/png.
QByteArray contentTypeOf(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"png")
        return "image/png";
    if (suffix == u"jpg" || suffix == u"jpeg")
        return "image/jpeg";
    if (suffix == u"webp")
        return "image/webp";
    if (suffix == u"gif")
        return "image/gif";
    return {};
}

void serveImage(const QString& folder, const Request& r, const Respond& respond) {
    const Reply missing = Reply::failed(404, TextId::NoPictureByName);
    const QString name = r.argument;
    const QByteArray type = contentTypeOf(name);
    if (!isPlainFileName(name) || type.isEmpty())
        return respond(missing);
    const auto bytes = readPictureFile(folder, name, kMaxPictureBytes);
    if (!bytes)
        return respond(missing);
    // The tag is the first 16 hex digits of the hash.
    const QByteArray tag =
        QCryptographicHash::hash(*bytes, QCryptographicHash::Sha1).toHex().left(16);
    respond(Reply::picture(type, *bytes, tag, "public, max-age=86400", r.ifNoneMatch));
}

void serveAvatar(AvatarStudio& studio, const Request& r, const Respond& respond) {
    AvatarRequest a;
    a.name = r.query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    a.background = r.query.queryItemValue(QStringLiteral("background"), QUrl::FullyDecoded);
    a.color = r.query.queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded);
    bool ok = false;
    // A value that does not parse leaves the AvatarRequest default in place.
    const int size = r.query.queryItemValue(QStringLiteral("size")).toInt(&ok);
    if (ok)
        a.size = size; // the studio holds it to 16–512
    // For example, font-size=2.5 becomes 1.0 and length=5 becomes 3.
    const double fontSize = r.query.queryItemValue(QStringLiteral("font-size")).toDouble(&ok);
    if (ok)
        a.fontSize = std::clamp(fontSize, 0.1, 1.0);
    const int length = r.query.queryItemValue(QStringLiteral("length")).toInt(&ok);
    if (ok)
        a.length = std::clamp(length, 1, 3);
    // Only the exact text "true" turns these on.
    a.bold = r.query.queryItemValue(QStringLiteral("bold")) == u"true";
    a.rounded = r.query.queryItemValue(QStringLiteral("rounded")) == u"true";
    studio.request(
        a, [respond, ifNoneMatch = r.ifNoneMatch](std::optional<AvatarStudio::Picture> picture) {
            // No picture from the studio is answered as 503.
            if (!picture)
                return respond(Reply::failed(503, TextId::ServerBusy));
            respond(Reply::picture("image/png", picture->png, picture->tag,
                                   "public, max-age=604800", ifNoneMatch));
        });
}

} // namespace

void registerFileRoutes(HttpServer& server, const QString& imagesDir, int drawingThreads) {
    // The studio is a child of the server.
    auto* studio = new AvatarStudio(drawingThreads, kAvatarCacheBytes, kMaxAvatarsWaiting, &server);
    server.addRoute(
        "GET", QStringLiteral("/public/images/"),
        [imagesDir](const Request& r, Respond respond) { serveImage(imagesDir, r, respond); },
        true);
    // Both paths are registered so the avatar route matches with or without the trailing slash.
    for (const QString& path : {QStringLiteral("/api/"), QStringLiteral("/api")}) {
        server.addRoute("GET", path, [studio](const Request& r, Respond respond) {
            serveAvatar(*studio, r, respond);
        });
    }
}
