/*
 * Turns picture requests into rows of the pictures table and back. ownerFor parses and checks what
 * a picture attaches to, and add records a new picture at the end of that owner's list. ownerOf
 * reads the owner of an existing picture, and remove deletes one and reports which of its files no
 * other picture uses. Every path is confined to the actor's facility, and a rate, room or picture
 * of another facility is answered as not found. ownerFor checks in a read transaction, and add
 * repeats the same checks inside its write transaction before inserting.
 */
#include "domain/pictures.h"

#include "domain/ids.h"
#include "store/database.h"

namespace pictures {
namespace {

// Answers 404 naming the field that did not resolve; the same answer serves a missing record and
// one of another facility.
Refusal notFound(const char* key) {
    return {404, Message(TextId::NoSuchRecord, {QString::fromLatin1(key)})};
}

/// The condition that selects the owner's pictures (binds :f and, but for the facility, :o).
QString ownedBy(Owner::Kind kind) {
    switch (kind) {
    case Owner::Kind::Rate:
        return QStringLiteral("facility_id = :f AND rate_id = :o");
    case Owner::Kind::Room:
        return QStringLiteral("facility_id = :f AND room_id = :o");
    case Owner::Kind::Facility:
        break;
    }
    // Facility pictures are those attached to neither a rate nor a room, so both columns must be
    // NULL.
    return QStringLiteral("facility_id = :f AND rate_id IS NULL AND room_id IS NULL");
}

/// One number over the owner's pictures (`select` has %1 for the condition).
qint64 ownersNumber(Database& db, const QString& select, const Actor& actor, const Owner& owner) {
    // The condition is spliced in with arg(). :o is bound only when the condition contains it,
    // since the facility condition has no :o.
    Sql q(db, select.arg(ownedBy(owner.kind)));
    q.bind(QStringLiteral(":f"), actor.facilityId);
    if (owner.kind != Owner::Kind::Facility)
        q.bind(QStringLiteral(":o"), owner.id);
    q.exec();
    // A query that yields no row counts as 0.
    return q.next() ? q.value(0).toLongLong() : 0;
}

/// The owner exists in the facility and has fewer than kMaxPerOwner pictures.
std::optional<Refusal> ownerRefused(Database& db, const Actor& actor, const Owner& owner) {
    // Only rates and rooms need an existence check; the facility is the actor's own.
    if (owner.kind != Owner::Kind::Facility) {
        Sql q(db, owner.kind == Owner::Kind::Rate
                      ? QStringLiteral("SELECT facility_id FROM rates WHERE id = :id")
                      : QStringLiteral("SELECT facility_id FROM rooms WHERE id = :id"));
        q.bind(QStringLiteral(":id"), owner.id).exec();
        // A missing row and a row of another facility give the same 404.
        if (!q.next() || q.value(0).toLongLong() != actor.facilityId)
            return notFound("target_id");
    }
    // With kMaxPerOwner at 12, an owner with 12 pictures is refused with 409, while one with 11
    // may take one more.
    if (ownersNumber(db, QStringLiteral("SELECT COUNT(*) FROM pictures WHERE %1"), actor, owner) >=
        kMaxPerOwner)
        return Refusal{409,
                       Message(owner.kind == Owner::Kind::Rate   ? TextId::RatePicturesAtMost
                               : owner.kind == Owner::Kind::Room ? TextId::RoomPicturesAtMost
                                                                 : TextId::FacilityPicturesAtMost,
                               {QString::number(kMaxPerOwner)})};
    return std::nullopt;
}

} // namespace

Outcome<Owner> ownerFor(Database& db, const Actor& actor, const QString& target,
                        const QString& targetId) {
    Owner owner;
    const QString kind = target.trimmed();
    // The target is matched after trimming, case-sensitively. "facility" keeps Owner's default
    // kind with id 0, and any other text is a 400.
    if (kind == u"rate")
        owner.kind = Owner::Kind::Rate;
    else if (kind == u"room")
        owner.kind = Owner::Kind::Room;
    else if (kind != u"facility")
        return Refusal{400, TextId::PictureTargetInvalid};
    if (owner.kind != Owner::Kind::Facility) {
        // A blank id is a missing field (400), while text that parseId rejects is answered as a
        // record not found (404).
        if (targetId.trimmed().isEmpty())
            return Refusal{400, Message(TextId::MissingField, {QStringLiteral("target_id")})};
        const auto id = parseId(targetId.trimmed());
        if (!id)
            return notFound("target_id");
        owner.id = *id;
    }
    // The refusal, if any, is carried out of the read transaction and returned as this function's
    // outcome.
    if (const auto refusal = db.read([&] { return ownerRefused(db, actor, owner); }))
        return *refusal;
    return owner;
}

Outcome<QJsonObject> add(Database& db, const Actor& actor, const Owner& owner, const QString& image,
                         const QString& optimizedImage) {
    return db.write([&]() -> Outcome<QJsonObject> {
        // This is checked again inside the write transaction, because pictures may have been added
        // since ownerFor ran.
        if (const auto refusal = ownerRefused(db, actor, owner))
            return *refusal;
        // The next position is one past the highest. Positions 1, 2 and 5 give 6, and an owner
        // with no pictures gets COALESCE's 0 plus 1, which is 1. Gaps left by deletions are not
        // refilled.
        const qint64 position =
            ownersNumber(db,
                         QStringLiteral("SELECT COALESCE(MAX(position), 0) FROM pictures WHERE "
                                        "%1"),
                         actor, owner) +
            1;
        Sql insert(db, QStringLiteral("INSERT INTO pictures (facility_id, rate_id, room_id, "
                                      "file_name, optimized_file_name, position) VALUES (:f, :r, "
                                      ":m, :n, :o, :p) RETURNING id"));
        // At most one of rate_id and room_id gets the owner's id. Facility pictures get NULL in
        // both, matching ownedBy's facility condition.
        insert.bind(QStringLiteral(":f"), actor.facilityId)
            .bind(QStringLiteral(":r"),
                  owner.kind == Owner::Kind::Rate ? QVariant(owner.id) : QVariant())
            .bind(QStringLiteral(":m"),
                  owner.kind == Owner::Kind::Room ? QVariant(owner.id) : QVariant())
            .bind(QStringLiteral(":n"), image)
            .bind(QStringLiteral(":o"), optimizedImage)
            .bind(QStringLiteral(":p"), position)
            .exec();
        return QJsonObject{{QStringLiteral("id"), insert.insertedId()},
                           {QStringLiteral("image"), image},
                           {QStringLiteral("optimizedImage"), optimizedImage}};
    });
}

std::optional<Owner> ownerOf(Database& db, const Actor& actor, qint64 pictureId) {
    Sql q(db, QStringLiteral("SELECT facility_id, rate_id, room_id FROM pictures WHERE id = :id"));
    q.bind(QStringLiteral(":id"), pictureId).exec();
    if (!q.next() || q.value(0).toLongLong() != actor.facilityId)
        return std::nullopt;
    // Rate is tested before room, so a row with both set reads as a rate picture. A row with
    // neither belongs to the facility, returned as Owner{} with id 0.
    if (!q.value(1).isNull())
        return Owner{Owner::Kind::Rate, q.value(1).toLongLong()};
    if (!q.value(2).isNull())
        return Owner{Owner::Kind::Room, q.value(2).toLongLong()};
    return Owner{};
}

Outcome<Removed> remove(Database& db, const Actor& actor, qint64 pictureId) {
    return db.write([&]() -> Outcome<Removed> {
        // The file names are read before the delete, because once the row is gone they can no
        // longer be looked up.
        Sql q(db, QStringLiteral("SELECT facility_id, file_name, optimized_file_name FROM "
                                 "pictures WHERE id = :id"));
        q.bind(QStringLiteral(":id"), pictureId).exec();
        if (!q.next() || q.value(0).toLongLong() != actor.facilityId)
            return notFound("picture_id");
        const QStringList files{q.value(1).toString(), q.value(2).toString()};
        Sql(db, QStringLiteral("DELETE FROM pictures WHERE id = :id"))
            .bind(QStringLiteral(":id"), pictureId)
            .exec();
        Removed removed{QJsonObject{{QStringLiteral("id"), pictureId}}, {}};
        // A file that another picture shows too (the demo's artwork) stays.
        for (const QString& file : files) {
            // This runs after the DELETE, so the removed row no longer matches and only the
            // facility's other pictures can keep a file. Pictures of other facilities are not
            // consulted.
            Sql used(db, QStringLiteral("SELECT 1 FROM pictures WHERE facility_id = :f AND "
                                        "(file_name = :n OR optimized_file_name = :n)"));
            used.bind(QStringLiteral(":f"), actor.facilityId)
                .bind(QStringLiteral(":n"), file)
                .exec();
            // The contains check lists a name once when the image and the optimized image share
            // it.
            if (!used.next() && !removed.unusedFiles.contains(file))
                removed.unusedFiles << file;
        }
        return removed;
    });
}

} // namespace pictures
