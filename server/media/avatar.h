#pragma once
// Avatar pictures: a person's initials on a colour, as PNG, so the application needs no
// outside service. Drawing text needs QtGui with a platform; the server runs the offscreen one.

#include <QByteArray>
#include <QString>

struct AvatarRequest {
    QString name;
    QString background; // "random" (a colour chosen from the name) or a hex colour
    QString color;      // text colour as hex; white when empty
    int size = 64;
    double fontSize = 0.5;
    int length = 2;
    bool bold = false;
    bool rounded = false;
};

/// The initials drawn: the first letters of the first `length` words, upper-cased.
QString avatarInitials(const QString& name, int length);
QByteArray renderAvatarPng(const AvatarRequest& request);
