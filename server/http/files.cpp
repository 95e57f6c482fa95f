#include "http/files.h"

#include "http/httpserver.h"
#include "media/avatar.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

bool isPlainFileName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

namespace {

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
    const QString name = r.argument;
    const QByteArray type = contentTypeOf(name);
    if (!isPlainFileName(name) || type.isEmpty())
        return respond(Reply::failed(404, QStringLiteral("There is no picture with this name.")));
    const QFileInfo info(QDir(folder).filePath(name));
    // A link inside the folder could still point outside it.
    if (!info.isFile() || info.isSymLink() || info.size() > 16 * 1024 * 1024)
        return respond(Reply::failed(404, QStringLiteral("There is no picture with this name.")));
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return respond(Reply::failed(404, QStringLiteral("There is no picture with this name.")));
    Reply reply;
    reply.contentType = type;
    reply.body = file.readAll();
    reply.headers.append(
        qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
    const QByteArray tag =
        QCryptographicHash::hash(reply.body, QCryptographicHash::Sha1).toHex().left(16);
    reply.headers.append(qMakePair(QByteArray("ETag"), '"' + tag + '"'));
    respond(reply);
}

void serveAvatar(const Request& r, const Respond& respond) {
    AvatarRequest a;
    a.name = r.query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    a.background = r.query.queryItemValue(QStringLiteral("background"), QUrl::FullyDecoded);
    a.color = r.query.queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded);
    bool ok = false;
    const int size = r.query.queryItemValue(QStringLiteral("size")).toInt(&ok);
    if (ok)
        a.size = std::clamp(size, 16, 1024);
    const double fontSize = r.query.queryItemValue(QStringLiteral("font-size")).toDouble(&ok);
    if (ok)
        a.fontSize = std::clamp(fontSize, 0.1, 1.0);
    const int length = r.query.queryItemValue(QStringLiteral("length")).toInt(&ok);
    if (ok)
        a.length = std::clamp(length, 1, 3);
    a.bold = r.query.queryItemValue(QStringLiteral("bold")) == u"true";
    a.rounded = r.query.queryItemValue(QStringLiteral("rounded")) == u"true";
    Reply reply;
    reply.contentType = "image/png";
    reply.body = renderAvatarPng(a);
    reply.headers.append(
        qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=604800")));
    respond(reply);
}

} // namespace

void registerFileRoutes(HttpServer& server, const QString& imagesDir) {
    server.addRoute(
        "GET", QStringLiteral("/public/images/"),
        [imagesDir](const Request& r, Respond respond) { serveImage(imagesDir, r, respond); },
        true);
    server.addRoute("GET", QStringLiteral("/api/"),
                    [](const Request& r, Respond respond) { serveAvatar(r, respond); });
    server.addRoute("GET", QStringLiteral("/api"),
                    [](const Request& r, Respond respond) { serveAvatar(r, respond); });
}
