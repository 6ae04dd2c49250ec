#ifndef YAVO_PIPEWATCHDOG_H
#define YAVO_PIPEWATCHDOG_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Frees a test whose code under test blocks opening a named pipe for
// reading: every time the given time passes before the test ends, the
// watchdog opens the pipe for writing (which lets a waiting reader's open
// return) and closes it at once (the reader then reads an empty pipe). The test
// fails on fired() rather than hanging.
class PipeWatchdog
{
public:
    PipeWatchdog(const QString &pipe, std::chrono::milliseconds patience)
        : m_pipe(QFile::encodeName(pipe))
        , m_thread([this, patience] { watch(patience); })
    {
    }
    ~PipeWatchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    // Whether a reader was found waiting on the pipe and freed.
    bool fired() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    void watch(std::chrono::milliseconds patience)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Again and again: the code may wait on the pipe more than once.
        while (!m_wake.wait_for(lock, patience, [this] { return m_done; })) {
            // Only a pipe makes a reader wait: any other file opens for
            // writing whoever reads it, and would be taken for a freed pipe.
            struct stat status;
            if (::stat(m_pipe.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
                continue;
            // Without a reader waiting, a writer's open without waiting fails.
            const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_fired = true;
                ::close(fd);
            }
        }
    }

    const QByteArray m_pipe;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};

#endif
