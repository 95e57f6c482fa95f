/*
 * Writes request log lines to standard error from one background thread, so serving code only
 * takes a lock and appends. add stamps each line with the time and queues it. The writer wakes
 * every 200 ms, or at once when 512 lines wait or flush asks, formats the batch outside the lock
 * and counts it in m_done. flush waits until every line added before it is written, and the
 * destructor lets the thread drain the queue before joining it.
 */
#include "http/requestlog.h"

#include <QDateTime>
#include <cerrno>
#include <chrono>
#include <limits>
#include <unistd.h>

namespace {
// Lines waiting before the writer is woken at once rather than at its next round.
constexpr size_t kWakeAt = 512;
constexpr auto kRound = std::chrono::milliseconds(200);

// Keeps writing after partial writes and retries when interrupted; any other failure drops the
// rest of this batch.
void writeAll(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(STDERR_FILENO, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // standard error is gone; nothing else can be done with the lines
        at += n;
    }
}
} // namespace

RequestLog& RequestLog::instance() {
    // The writer thread is not started here but on the first add.
    static RequestLog log;
    return log;
}

RequestLog::~RequestLog() {
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RequestLog::add(const QByteArray& text) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_queue.push_back({now, text});
        ++m_added;
        // Equality rather than >=, so the writer is signalled once as the queue reaches 512, not
        // on every later line.
        wake = m_queue.size() == kWakeAt;
    }
    if (wake)
        m_wake.notify_one();
}

void RequestLog::flush() {
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable())
        return;
    // Lines added after this point are not waited for.
    const quint64 target = m_added;
    m_hurry = true;
    m_wake.notify_one();
    m_written.wait(lock, [&] { return m_done >= target; });
}

void RequestLog::run() {
    std::vector<Entry> batch;
    QByteArray out;
    // The local time of a second is worked out once for all its lines: converting each line's
    // time looked the time zone up again every time.
    qint64 second = std::numeric_limits<qint64>::min();
    QByteArray secondText;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, kRound,
                        [&] { return m_ending || m_hurry || m_queue.size() >= kWakeAt; });
        m_hurry = false;
        // Swapping hands over the queue and leaves the emptied batch vector as the new queue,
        // reusing its storage.
        batch.swap(m_queue);
        const bool ending = m_ending;
        lock.unlock();
        out.clear();
        for (const Entry& entry : batch) {
            // Floor division, so times before 1970 still split right: -1 ms gives second -1 and
            // 999 ms.
            const qint64 atSecond = entry.atMs >= 0 ? entry.atMs / 1000 : (entry.atMs - 999) / 1000;
            if (atSecond != second) {
                second = atSecond;
                secondText = QDateTime::fromSecsSinceEpoch(second)
                                 .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                 .toLatin1();
            }
            const int ms = int(entry.atMs - second * 1000);
            out += secondText;
            out += '.';
            out += char('0' + ms / 100);
            out += char('0' + ms / 10 % 10);
            out += char('0' + ms % 10);
            out += " tesmor.http ";
            out += m_tag;
            out += entry.text;
            out += '\n';
        }
        if (!out.isEmpty())
            writeAll(out);
        const size_t count = batch.size();
        batch.clear();
        lock.lock();
        m_done += count;
        m_written.notify_all();
        // After the end is asked for, lines that arrived during the last write get one more round
        // before the thread returns.
        if (ending && m_queue.empty())
            return;
    }
}
