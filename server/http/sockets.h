#pragma once
// The sockets under the HTTP server: ports that the workers of one `serve --workers N` share,
// and the client's address behind trusted proxies.

#include "config/serverconfig.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

/// The client's address: the peer itself, unless the peer is one of `trusted` proxies; then the
/// last address of `forwardedFor` (X-Forwarded-For, each proxy appends the address it got the
/// request from) that is not a trusted proxy. An entry that is not an address stops the walk
/// at the nearest address known, so a client cannot choose the address by sending garbage.
QHostAddress clientAddress(const QHostAddress& peer, const QByteArray& forwardedFor,
                           const QList<Subnet>& trusted);

/// A socket bound to `address`:`port` with SO_REUSEPORT, listening when `listen` is true; -1 with
/// `error` on failure. `*bound` is the port it got (for port 0, one chosen by the system).
int bindSharedPort(const QHostAddress& address, quint16 port, bool listen, quint16* bound,
                   QString* error);

/// Whether nothing listens on `address`:`port` yet, shared or not (port 0 is always free);
/// false with `error` when something does.
bool portIsFree(const QHostAddress& address, quint16 port, QString* error);
