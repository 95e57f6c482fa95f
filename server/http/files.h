#pragma once
// Public, unauthenticated reads: the images folder and the avatar pictures.

#include <QByteArray>
#include <QString>
#include <optional>

class HttpServer;

/// True for a plain file name that cannot leave its folder (no separators, no leading dot).
bool isPlainFileName(const QString& name);
/// The bytes of `folder`/`name` when it is a regular file with no other name (a hard link to
/// the database is never opened), reached without following a link, of at most `maxBytes`.
std::optional<QByteArray> readPictureFile(const QString& folder, const QString& name,
                                          qint64 maxBytes);
/// Avatars are drawn on `drawingThreads` threads.
void registerFileRoutes(HttpServer& server, const QString& imagesDir, int drawingThreads);
