// Pictures of a rate, a room or the facility: added from a file the application sends (decoded
// and written again off the serving thread, like password hashing) and removed with their files.
// Rates' and rooms' pictures are the owner's and Managers' work; the facility's, the owner's.

#include "domain/pictures.h"
#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"
#include "media/picturefiles.h"

namespace {

/// The owner's own pictures (the facility's) need the facility's own work.
std::optional<Reply> mayNotTouch(const Actor& a, const pictures::Owner& owner) {
    if (owner.kind != pictures::Owner::Kind::Facility || mayDo(a.role, Work::ManageFacility))
        return std::nullopt;
    return Reply::failed(403, notAllowedFor(a.role));
}

/// The picture's file from its base64 text. A form's "+" reads as a blank; base64 has no blanks,
/// so a blank is taken back for the "+" it was.
std::optional<QByteArray> pictureBytes(const QString& text) {
    QByteArray base64 = text.trimmed().toLatin1();
    base64.replace(' ', '+');
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

void addPicture(ServerContext& c, const Request& r, const Actor& a, const Respond& respond) {
    if (const auto refusal = requireFields(r, {"target", "picture"}))
        return respond(Reply::refused(*refusal));
    const Outcome<pictures::Owner> found = pictures::ownerFor(
        c.db, a, r.field(QStringLiteral("target")), r.field(QStringLiteral("target_id")));
    if (const Refusal* refusal = std::get_if<Refusal>(&found))
        return respond(Reply::refused(*refusal));
    const pictures::Owner owner = std::get<pictures::Owner>(found);
    if (const auto refused = mayNotTouch(a, owner))
        return respond(*refused);
    const auto bytes = pictureBytes(r.field(QStringLiteral("picture")));
    if (!bytes)
        return respond(Reply::failed(400, TextId::PictureNotBase64));
    if (c.hashingFull())
        return respond(busy());
    const QString folder = c.config.imagesDir;
    offThread(
        c, respond,
        [bytes = *bytes, folder] { return picturefiles::preparePicture(bytes, folder); },
        [&c, a, owner, folder, respond](const picturefiles::Prepared& prepared) {
            if (!prepared.refusal.isEmpty())
                return respond(Reply::failed(prepared.httpStatus, prepared.refusal));
            const QStringList files{prepared.image, prepared.optimizedImage};
            Outcome<QJsonObject> added = Refusal{};
            try {
                added = pictures::add(c.db, a, owner, prepared.image, prepared.optimizedImage);
            } catch (...) {
                picturefiles::removeFiles(folder, files);
                throw;
            }
            if (isRefusal(added))
                picturefiles::removeFiles(folder, files);
            respond(toReply(added, TextId::PictureAdded));
        });
}

void removePicture(ServerContext& c, const Request& r, const Actor& a, const Respond& respond) {
    if (const auto refusal = requireFields(r, {"picture_id"}))
        return respond(Reply::refused(*refusal));
    const qint64 id = idField(r, "picture_id");
    const auto owner = pictures::ownerOf(c.db, a, id);
    if (!owner)
        return respond(
            Reply::failed(404, Message(TextId::NoSuchRecord, {QStringLiteral("picture_id")})));
    if (const auto refused = mayNotTouch(a, *owner))
        return respond(*refused);
    const Outcome<pictures::Removed> removed = pictures::remove(c.db, a, id);
    if (const Refusal* refusal = std::get_if<Refusal>(&removed))
        return respond(Reply::refused(*refusal));
    const pictures::Removed& done = std::get<pictures::Removed>(removed);
    // The row is gone: a file left behind is only space, never shown again.
    for (const QString& file : picturefiles::removeFiles(c.config.imagesDir, done.unusedFiles))
        qCWarning(lcHttp) << "a removed picture's file could not be deleted:" << file;
    respond(Reply::success(TextId::PictureRemoved, done.answer));
}

} // namespace

void registerPictureRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute(
        "POST", api + "picture/add",
        authed(c, Work::ManageRates, [&c](const Request& r, const Actor& a, Respond respond) {
            addPicture(c, r, a, respond);
        }));
    server.addRoute(
        "POST", api + "picture/remove",
        authed(c, Work::ManageRates, [&c](const Request& r, const Actor& a, Respond respond) {
            removePicture(c, r, a, respond);
        }));
}
