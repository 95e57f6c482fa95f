#pragma once
// The demo facility's pictures, drawn by this project (no outside artwork): stylized rooms of
// each rate and the lodge itself, saved as JPEG files into the images folder.

#include <QString>

enum class RoomStyle { Single, Double, Twin, Suite };

/// `view` 0 is the bedroom, 1 the veranda of the same rate. False when the file cannot be saved.
bool drawRoomPicture(const QString& path, RoomStyle style, int view);
bool drawLodgePicture(const QString& path);
