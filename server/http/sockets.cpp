/*
 * Works out a client's address from the socket peer and the X-Forwarded-For header, and opens or
 * probes ports with POSIX sockets. Every address is passed through `plain` first, so an
 * IPv4-mapped IPv6 peer is compared as IPv4 against the trusted subnets. `socketAddress` turns a
 * QHostAddress into the sockaddr that both `bindSharedPort` and `portIsFree` bind with.
 */
#include "http/sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
QHostAddress plain(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

// With an empty trusted list nothing is trusted, and clientAddress returns the peer unchanged.
bool isTrusted(const QHostAddress& address, const QList<Subnet>& trusted) {
    for (const Subnet& subnet : trusted) {
        if (address.isInSubnet(subnet))
            return true;
    }
    return false;
}

/// One entry of X-Forwarded-For: "1.2.3.4", "1.2.3.4:5678", "2001:db8::1" or "[2001:db8::1]:80".
QHostAddress forwardedEntry(QByteArray entry) {
    entry = entry.trimmed();
    // In the bracketed form only the text between the brackets is kept and any port after ']' is
    // dropped; a missing ']' gives a null address.
    if (entry.startsWith('[')) {
        const qsizetype end = entry.indexOf(']');
        if (end < 0)
            return {};
        entry = entry.mid(1, end - 1);
    } else if (entry.count(':') == 1) {
        entry = entry.left(entry.indexOf(':'));
    }
    QHostAddress address;
    // Empty or unparsable text gives a null address, and a null address ends the walk in
    // clientAddress.
    if (entry.isEmpty() || !address.setAddress(QString::fromLatin1(entry)))
        return {};
    return plain(address);
}
} // namespace

QHostAddress clientAddress(const QHostAddress& peer, const QByteArray& forwardedFor,
                           const QList<Subnet>& trusted) {
    QHostAddress client = plain(peer);
    if (!isTrusted(client, trusted))
        return client;
    const QList<QByteArray> hops = forwardedFor.split(',');
    for (qsizetype i = hops.size() - 1; i >= 0; --i) {
        // A missing header splits into one empty piece, and the break keeps the trusted peer. An
        // empty piece among several reaches forwardedEntry, turns null and also ends the walk.
        if (hops[i].trimmed().isEmpty() && hops.size() == 1)
            break; // no header
        const QHostAddress hop = forwardedEntry(hops[i]);
        if (hop.isNull())
            break;
        client = hop;
        // If every entry is trusted, the leftmost one is returned.
        if (!isTrusted(client, trusted))
            break;
    }
    return client;
}

namespace {
/// `address`:`port` as the system's socket functions take it; returns its length.
socklen_t socketAddress(const QHostAddress& address, quint16 port, sockaddr_storage* storage) {
    *storage = {};
    // IPv6 copies the 16 raw address bytes, and both branches store the port in network byte
    // order.
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR raw = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &raw, sizeof raw);
        return sizeof *in6;
    }
    auto* in4 = reinterpret_cast<sockaddr_in*>(storage);
    in4->sin_family = AF_INET;
    in4->sin_port = htons(port);
    in4->sin_addr.s_addr = htonl(address.toIPv4Address());
    return sizeof *in4;
}
} // namespace

int bindSharedPort(const QHostAddress& address, quint16 port, bool listen, quint16* bound,
                   QString* error) {
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The message is built before close(), so errno still belongs to the call that failed. The
    // lambda returns -1, which the caller returns as is.
    auto failed = [&](const char* what) {
        *error = QStringLiteral("Cannot listen on %1:%2: %3 (%4)")
                     .arg(address.toString())
                     .arg(port)
                     .arg(QString::fromLocal8Bit(::strerror(errno)), QLatin1String(what));
        if (fd >= 0)
            ::close(fd);
        return -1;
    };
    if (fd < 0)
        return failed("socket");
    const int on = 1;
    // SO_REUSEPORT lets several workers bind the same port. Failing either option reports
    // "SO_REUSEPORT".
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        return failed("SO_REUSEPORT");
    sockaddr_storage storage = {};
    socklen_t length = socketAddress(address, port, &storage);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0)
        return failed("bind");
    // With listen false the socket stays bound but does not listen.
    if (listen && ::listen(fd, SOMAXCONN) != 0)
        return failed("listen");
    // getsockname reads length as the buffer size, so it is reset from the bind length to the full
    // storage size.
    length = sizeof storage;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return failed("getsockname");
    *bound = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                      : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    // The caller owns the returned descriptor.
    return fd;
}

bool portIsFree(const QHostAddress& address, quint16 port, QString* error) {
    if (port == 0)
        return true;
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // the real bind reports what is wrong
    // With SO_REUSEADDR, as every real listener binds: the connections of a server that has
    // just stopped (TIME_WAIT) do not hold the port, a listening socket still does. Without
    // SO_REUSEPORT: refused while any socket listens on the port, shared or not.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage storage = {};
    socklen_t length = socketAddress(address, port, &storage);
    // The probe socket is closed on both outcomes, so the check never keeps the port, and the
    // message is built before close() can change errno.
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) == 0;
    if (!free)
        *error = QStringLiteral("Cannot listen on %1:%2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(QString::fromLocal8Bit(::strerror(errno)));
    ::close(fd);
    return free;
}
