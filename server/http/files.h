#pragma once
// Public, unauthenticated reads: the images folder and the avatar pictures.

#include <QString>

class HttpServer;

/// True for a plain file name that cannot leave its folder (no separators, no leading dot).
bool isPlainFileName(const QString& name);
void registerFileRoutes(HttpServer& server, const QString& imagesDir);
