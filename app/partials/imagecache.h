#pragma once

// Disk cache for the pictures that NetworkImage loads: the engine's network access goes
// through a QNetworkDiskCache under the user's data folder, so a picture shown once comes
// from disk the next time.

#include <QString>

class QQmlEngine;

/// Folder of the image cache: QStandardPaths::AppDataLocation + "/cache".
QString imageCacheDirectory();

/// Installs the caching network access factory on `engine`. Call once from main() before
/// the first QML file loads (QML image loading picks the factory up at first use).
void installImageCache(QQmlEngine* engine);
