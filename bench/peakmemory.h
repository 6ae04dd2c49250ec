#ifndef YAVO_PEAKMEMORY_H
#define YAVO_PEAKMEMORY_H

#include <QByteArray>
#include <QFile>
#include <QList>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

// Adds the process's peak resident memory so far to the benchmark's
// counters, as "peak_rss_MB" in MiB (Linux gives ru_maxrss in KiB).
inline void reportPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// The peak resident memory from now on, in MiB: what the allocator holds
// free goes back to the system, and the kernel's high-water mark is set back
// to what the process holds now.
class PeakMemory
{
public:
    PeakMemory()
    {
        ::malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        m_before = status("VmRSS:");
    }
    double before() const { return m_before; }
    double peak() const { return status("VmHWM:"); }

private:
    static double status(const QByteArray &field)
    {
        QFile file(QStringLiteral("/proc/self/status"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
        return 0;
    }

    double m_before = 0;
};

#endif
