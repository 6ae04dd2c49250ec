#ifndef YAVO_GENERATEDDEVICE_H
#define YAVO_GENERATEDDEVICE_H

#include <QByteArray>
#include <QIODevice>

#include <cstring>

// A file made as it is read: a head, a unit repeated `repeats` times and a
// tail, tens of megabytes without holding them. It counts how far into it
// a reader pulled bytes.
class GeneratedDevice : public QIODevice
{
public:
    GeneratedDevice(const QByteArray &head, const QByteArray &unit, qint64 repeats, const QByteArray &tail)
        : m_head(head)
        , m_unit(unit)
        , m_bodyEnd(head.size() + unit.size() * repeats)
        , m_tail(tail)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override { return m_bodyEnd + m_tail.size(); }
    bool isSequential() const override { return false; }
    // The furthest byte a read reached, peeks included.
    qint64 pulled() const { return m_pulled; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 start = pos();
        const qint64 count = qMin(maxSize, size() - start);
        for (qint64 i = 0; i < count;) {
            const qint64 at = start + i;
            const char *from;
            qint64 available;
            if (at < m_head.size()) {
                from = m_head.constData() + at;
                available = m_head.size() - at;
            } else if (at < m_bodyEnd) {
                const qint64 offset = (at - m_head.size()) % m_unit.size();
                from = m_unit.constData() + offset;
                available = qMin<qint64>(m_unit.size() - offset, m_bodyEnd - at);
            } else {
                from = m_tail.constData() + (at - m_bodyEnd);
                available = size() - at;
            }
            const qint64 n = qMin(available, count - i);
            std::memcpy(data + i, from, size_t(n));
            i += n;
        }
        m_pulled = qMax(m_pulled, start + count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
    QByteArray m_unit;
    qint64 m_bodyEnd;
    QByteArray m_tail;
    qint64 m_pulled = 0;
};

#endif
