#pragma once
// Follows where each request of one connection begins and ends, as the bytes arrive and before
// the HTTP parser gets them, and refuses framing that two readers could take differently: both
// Content-Length and Transfer-Encoding, several different lengths, a length that is not a
// plain number, a transfer coding other than chunked, a header name with a blank before its
// colon or a folded header line. A proxy in front of the server that read such a request
// otherwise than the parser would pass a second, hidden request behind it.

#include <QByteArray>
#include <QString>
#include <optional>

class RequestFraming {
public:
    struct Fault {
        int status = 400;
        QString message;
    };

    explicit RequestFraming(qint64 maxBodyBytes, qint64 maxHeadBytes)
        : m_maxBody(maxBodyBytes)
        , m_maxHead(maxHeadBytes) {}

    /// Takes the next `size` bytes of the connection; a fault once they break a rule (the
    /// connection is then refused and closed: nothing after the fault can be trusted).
    std::optional<Fault> feed(const char* data, qint64 size);

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };
    /// Judges the head of one request (every line up to the empty one) and sets what follows.
    std::optional<Fault> endOfHead();
    std::optional<Fault> endOfChunkSizeLine();

    State m_state = State::Head;
    QByteArray m_line;        // the head so far, or the chunk-size or trailer line so far
    qint64 m_remaining = 0;   // bytes of the body or of the chunk still to come
    qint64 m_chunkedBody = 0; // bytes of the chunked body so far
    qint64 m_maxBody;
    qint64 m_maxHead;
};
