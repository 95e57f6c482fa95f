/*
 * Runs a state machine over a connection's raw bytes to find where each request's head and body
 * end, without keeping any body. feed walks the bytes. It gathers head, chunk-size, chunk-end and
 * trailer lines in m_line, and it skips body and chunk data by counting m_remaining down. When a
 * head is complete, endOfHead judges its framing headers and chooses Body, ChunkSize or Head for
 * what follows. endOfChunkSizeLine does the same for each chunk. A returned fault leaves the state
 * where it stopped, so it is final for the connection.
 */
#include "http/framing.h"

#include <QList>
#include <algorithm>
#include <cstring>

namespace {

RequestFraming::Fault badRequest(const QString& why) {
    return {400, QStringLiteral("The request could not be read: %1").arg(why)};
}

RequestFraming::Fault tooLarge() {
    return {413, QStringLiteral("The request is too large. The server accepts at most 1 MiB.")};
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

/// A line of the head without its line end ("\r\n" or a bare "\n", as the parser takes them).
QByteArray withoutLineEnd(QByteArray line) {
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<RequestFraming::Fault> RequestFraming::feed(const char* data, qint64 size) {
    qint64 at = 0;
    while (at < size) {
        switch (m_state) {
        case State::Body:
        case State::ChunkData: {
            // Body and chunk bytes are only counted, never stored; a request without a body never
            // gets here, because endOfHead goes straight back to Head.
            const qint64 take = std::min(m_remaining, size - at);
            at += take;
            m_remaining -= take;
            if (m_remaining == 0)
                m_state = m_state == State::Body ? State::Head : State::ChunkEnd;
            break;
        }
        case State::Head:
        case State::ChunkSize:
        case State::ChunkEnd:
        case State::Trailers: {
            // Empty lines before a request line are skipped, as the parser skips them.
            if (m_state == State::Head && m_line.isEmpty() &&
                (data[at] == '\r' || data[at] == '\n')) {
                ++at;
                break;
            }
            // A line may be split across calls: without a "\n" the bytes stay in m_line and the
            // next feed continues it.
            const void* found = std::memchr(data + at, '\n', size_t(size - at));
            const qint64 end = found ? static_cast<const char*>(found) - data + 1 : size;
            m_line.append(data + at, end - at);
            at = end;
            // Checked on every append, so a sender that never sends "\n" can grow m_line past
            // m_maxHead by at most one call's bytes.
            if (m_line.size() > m_maxHead)
                return m_state == State::Head ? tooLarge()
                                              : badRequest(QStringLiteral("a chunk line is too "
                                                                          "long."));
            if (!found)
                break;
            if (m_state == State::Head) {
                // The head ends with an empty line.
                if (!m_line.endsWith("\n\n") && !m_line.endsWith("\n\r\n"))
                    break;
                if (const auto fault = endOfHead())
                    return fault;
            } else if (m_state == State::ChunkSize) {
                if (const auto fault = endOfChunkSizeLine())
                    return fault;
            } else if (m_state == State::ChunkEnd) {
                if (!withoutLineEnd(m_line).isEmpty())
                    return badRequest(QStringLiteral("a chunk is longer than its size says."));
                m_line.clear();
                m_state = State::ChunkSize;
            } else { // trailers: the body ends with an empty line
                const bool last = withoutLineEnd(m_line).isEmpty();
                m_line.clear();
                if (last)
                    m_state = State::Head;
            }
            break;
        }
        }
    }
    return std::nullopt;
}

std::optional<RequestFraming::Fault> RequestFraming::endOfHead() {
    // Splitting on "\n" leaves a "\r" at the end of each line, chopped below, and empty pieces at
    // the end, skipped.
    const QList<QByteArray> lines = m_line.split('\n');
    m_line.clear();
    std::optional<qint64> length;
    QByteArray codings;
    bool transferEncoding = false;
    // The first line is the request line; the last two pieces are the empty line's.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (isBlank(line[0]))
            return badRequest(QStringLiteral("a header line is folded onto the next."));
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return badRequest(QStringLiteral("a header line has no name."));
        const QByteArray name = line.left(colon);
        if (isBlank(name.back()))
            return badRequest(QStringLiteral("a header name is followed by a blank."));
        const QByteArray value = line.mid(colon + 1).trimmed();
        const QByteArray lower = name.toLower();
        if (lower == "content-length") {
            // "5" or "5, 5": several copies of one length are taken as that length.
            for (const QByteArray& piece : value.split(',')) {
                const QByteArray digits = piece.trimmed();
                // At most 15 digits keeps the value below 10^15, well inside qint64, so toLongLong
                // cannot overflow.
                if (digits.isEmpty() || digits.size() > 15 ||
                    !std::all_of(digits.begin(), digits.end(),
                                 [](char c) { return c >= '0' && c <= '9'; }))
                    return badRequest(
                        QStringLiteral("Content-Length \"%1\" is not a number of bytes.")
                            .arg(QString::fromLatin1(value.left(40))));
                const qint64 n = digits.toLongLong();
                // length persists across lines and pieces: "5, 5" or two "5" lines pass as 5,
                // while "5, 6" is refused.
                if (length && *length != n)
                    return badRequest(QStringLiteral("it gives two different Content-Length "
                                                     "values."));
                length = n;
            }
        } else if (lower == "transfer-encoding") {
            // Every Transfer-Encoding line is joined with commas, so "chunked" on one line and
            // "gzip" on another is judged as "chunked,gzip" and refused.
            transferEncoding = true;
            if (!codings.isEmpty())
                codings += ',';
            codings += value.toLower();
        }
    }
    if (transferEncoding && length)
        return badRequest(QStringLiteral("it has both Content-Length and Transfer-Encoding."));
    if (transferEncoding) {
        // The codings were lowered, so "Chunked" passes, while "gzip, chunked" or "chunked,
        // chunked" is refused.
        if (codings.trimmed() != "chunked")
            return badRequest(QStringLiteral("the only transfer coding served is \"chunked\" "
                                             "alone, not \"%1\".")
                                  .arg(QString::fromLatin1(codings.left(40))));
        m_state = State::ChunkSize;
        m_chunkedBody = 0;
        return std::nullopt;
    }
    // With no Content-Length the body is empty (value_or(0)), and the next bytes are read as
    // another head.
    if (length && *length > m_maxBody)
        return tooLarge();
    m_remaining = length.value_or(0);
    m_state = m_remaining > 0 ? State::Body : State::Head;
    return std::nullopt;
}

std::optional<RequestFraming::Fault> RequestFraming::endOfChunkSizeLine() {
    QByteArray line = withoutLineEnd(m_line);
    m_line.clear();
    const qsizetype extension = line.indexOf(';');
    if (extension >= 0)
        line.truncate(extension);
    line = line.trimmed();
    // At most 8 hex digits caps one chunk at 0xFFFFFFFF bytes, so the running sum below cannot
    // overflow before the m_maxBody check stops it.
    bool ok =
        line.size() <= 8 && !line.isEmpty() && std::all_of(line.begin(), line.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    const qint64 chunk = ok ? line.toLongLong(&ok, 16) : 0;
    if (!ok || chunk < 0)
        return badRequest(QStringLiteral("a chunk size is not a hexadecimal number."));
    // The limit applies to the sum of all chunk sizes and is checked as each size line arrives,
    // before its data.
    m_chunkedBody += chunk;
    if (m_chunkedBody > m_maxBody)
        return tooLarge();
    // A chunk of size zero ends the body; trailer lines follow until an empty one.
    if (chunk == 0) {
        m_state = State::Trailers;
    } else {
        m_remaining = chunk;
        m_state = State::ChunkData;
    }
    return std::nullopt;
}
