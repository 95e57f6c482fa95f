#pragma once
// The booking form's token against posts made by other sites: the time the form was given out
// and an HMAC of it and the facility under the server's form key. A post must bring a token of
// this server, for this facility, at most a few hours old.

#include <QByteArray>
#include <QString>

namespace web {

/// How long a form given out stays good.
inline constexpr qint64 kFormLifetimeMs = 3 * 3600 * 1000;

QString issueFormToken(const QByteArray& key, qint64 facilityId, qint64 nowMs);
bool formTokenValid(const QByteArray& key, qint64 facilityId, const QString& token, qint64 nowMs);

} // namespace web
