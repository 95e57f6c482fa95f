#pragma once
// The request log: one line per answered request, written by a thread of its own so that the
// request path only hands over a short text. Lines are written in batches a moment later, or at
// once when many are waiting; flush() writes everything handed over so far (the server calls it
// on a clean stop). Lines hold the method, path, status and time, never a body or a header.

#include <QByteArray>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class RequestLog {
public:
    /// The log of this process (writes to standard error, like the rest of the server's log).
    static RequestLog& instance();

    /// Written after the category of every line, e.g. "[4711] " for the worker with pid 4711.
    /// Set it before the first line.
    void setTag(const QByteArray& tag) { m_tag = tag; }
    /// Queues `text` (one line, without its end) with the time of now.
    void add(const QByteArray& text);
    /// Returns once every line queued so far has been written.
    void flush();

    RequestLog() = default;
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

private:
    struct Entry {
        qint64 atMs;
        QByteArray text;
    };
    void run();

    QByteArray m_tag;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::vector<Entry> m_queue;
    std::thread m_thread;
    quint64 m_added = 0;
    quint64 m_done = 0;
    bool m_hurry = false;
    bool m_ending = false;
};
