#pragma once
// The pictures of a facility's rates, rooms and of the facility itself, as rows: whose each one
// is, at most kMaxPerOwner each, in the order they were added. The files themselves are made and
// deleted by the caller (media/picturefiles.h).

#include "domain/accounts.h"
#include "domain/result.h"

#include <QJsonObject>
#include <QStringList>

class Database;

namespace pictures {

inline constexpr int kMaxPerOwner = 12;

/// What a picture belongs to: a rate, a room, or the facility (id 0).
struct Owner {
    enum class Kind { Rate, Room, Facility } kind = Kind::Facility;
    qint64 id = 0;
};

/// The owner a request names ("target" "rate", "room" or "facility", and "target_id"), when it
/// is of the actor's facility and has room for another picture.
Outcome<Owner> ownerFor(Database& db, const Actor& actor, const QString& target,
                        const QString& targetId);
/// Records the two files as the owner's last picture (checked again, in the same transaction);
/// answers {"id", "image", "optimizedImage"}.
Outcome<QJsonObject> add(Database& db, const Actor& actor, const Owner& owner, const QString& image,
                         const QString& optimizedImage);

/// The owner of a picture of the actor's facility.
std::optional<Owner> ownerOf(Database& db, const Actor& actor, qint64 pictureId);

struct Removed {
    QJsonObject answer;      ///< {"id"}
    QStringList unusedFiles; ///< its files that no other picture shows
};
/// Deletes the picture's row.
Outcome<Removed> remove(Database& db, const Actor& actor, qint64 pictureId);

} // namespace pictures
