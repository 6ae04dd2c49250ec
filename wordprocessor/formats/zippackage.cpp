#include "private/zippackage_p.h"

#include "private/documentlimits_p.h"
#include "private/formatwriter_p.h"
#include "private/xmlslicedevice_p.h"

#include <QBuffer>
#include <QIODevice>
#include <QVector>
#include <QXmlStreamReader>
#include <QtGui/private/qzipwriter_p.h>

#include <zlib.h>

#include <memory>

// Reading does not go through Qt's zip reader: it trusts the sizes of the
// archive's directory (a damaged compressed size makes it loop for ever, a
// huge declared size allocates it at once), and it cannot be told to stop
// inflating. The few records a document reader needs are read here, every
// offset and size checked against the archive.

namespace {

struct PendingEntry
{
    QString name;
    QByteArray data;
    ZipPackage::Compression compression;
};

struct DirectoryEntry
{
    QString name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localHeaderOffset = 0;
};

constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 DirectorySignature = 0x02014b50;
constexpr quint32 EndOfDirectorySignature = 0x06054b50;
constexpr int LocalHeaderSize = 30;
constexpr int DirectoryRecordSize = 46;
constexpr int EndOfDirectorySize = 22;
constexpr int MaxCommentSize = 0xFFFF;
constexpr quint16 EncryptedFlag = 0x0001;
constexpr quint16 Utf8NameFlag = 0x0800;
constexpr quint16 MethodStored = 0;
constexpr quint16 MethodDeflated = 8;

quint16 readUInt16(const char *p)
{
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}

quint32 readUInt32(const char *p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16 | quint32(uchar(p[3])) << 24;
}

constexpr qint64 PieceSize = 64 * 1024;

// One entry's bytes, inflated in pieces as they are asked for: what it
// holds at once is a piece of the archive and zlib's window, whatever the
// entry's size. The entry is checked whole at its end: it must give
// exactly its declared size (never more is inflated) and its CRC.
class EntryStream
{
public:
    EntryStream(QIODevice *archive, qint64 dataOffset, const DirectoryEntry &entry)
        : m_archive(archive)
        , m_offset(dataOffset)
        , m_rawLeft(entry.compressedSize)
        , m_size(entry.size)
        , m_crc(entry.crc)
        , m_deflated(entry.method == MethodDeflated)
        , m_running(crc32(0L, Z_NULL, 0))
    {
        m_failed = m_deflated ? inflateInit2(&m_stream, -MAX_WBITS) != Z_OK : entry.compressedSize != entry.size;
        m_zlib = m_deflated && !m_failed;
    }

    ~EntryStream()
    {
        if (m_zlib)
            inflateEnd(&m_stream);
    }

    // Up to `maxSize` next bytes of the entry; 0 once it ended whole and
    // checked, -1 when it is damaged.
    qint64 read(char *out, qint64 maxSize)
    {
        if (m_failed)
            return -1;
        if (m_produced == m_size && (!m_deflated || m_ended))
            return finish();
        const qint64 n = m_deflated ? inflatePiece(out, maxSize) : readRaw(out, qMin(maxSize, qint64(m_size) - m_produced));
        if (n < 0) {
            m_failed = true;
            return -1;
        }
        m_running = crc32(m_running, reinterpret_cast<const Bytef *>(out), uInt(n));
        m_produced += n;
        if (n == 0)
            return finish();
        return n;
    }

    bool failed() const { return m_failed; }

private:
    qint64 readRaw(char *out, qint64 length)
    {
        if (length <= 0)
            return 0;
        if (m_archive->pos() != m_offset && !m_archive->seek(m_offset))
            return -1;
        const qint64 n = m_archive->read(out, length);
        if (n != length)
            return -1;
        m_offset += n;
        m_rawLeft -= n;
        return n;
    }

    qint64 inflatePiece(char *out, qint64 maxSize)
    {
        // One byte of room beyond the declared size shows data that goes on.
        const qint64 room = qMin(maxSize, qint64(m_size) + 1 - m_produced);
        if (m_ended || room <= 0)
            return m_ended ? 0 : -1;
        m_stream.next_out = reinterpret_cast<Bytef *>(out);
        m_stream.avail_out = uInt(qMin<qint64>(room, PieceSize));
        while (m_stream.avail_out > 0 && !m_ended) {
            if (m_stream.avail_in == 0 && m_rawLeft > 0) {
                m_in.resize(int(qMin<qint64>(m_rawLeft, PieceSize)));
                if (readRaw(m_in.data(), m_in.size()) < 0)
                    return -1;
                m_stream.next_in = reinterpret_cast<Bytef *>(m_in.data());
                m_stream.avail_in = uInt(m_in.size());
            }
            const uInt before = m_stream.avail_out;
            const uInt inputBefore = m_stream.avail_in;
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                m_ended = true;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                return -1;
            // Nothing came of what is left: the data is cut short.
            if (!m_ended && m_stream.avail_out == before
                && ((m_stream.avail_in == 0 && m_rawLeft == 0) || m_stream.avail_in == inputBefore))
                return -1;
            if (m_stream.avail_out < before)
                break;
        }
        const qint64 n = qint64(m_stream.next_out - reinterpret_cast<Bytef *>(out));
        return m_produced + n > qint64(m_size) ? -1 : n;
    }

    qint64 finish()
    {
        if (m_produced != m_size || (m_deflated && !m_ended) || quint32(m_running) != m_crc) {
            m_failed = true;
            return -1;
        }
        return 0;
    }

    QIODevice *m_archive;
    qint64 m_offset;
    qint64 m_rawLeft;
    quint32 m_size;
    quint32 m_crc;
    bool m_deflated;
    uLong m_running;
    qint64 m_produced = 0;
    bool m_ended = false;
    bool m_failed = false;
    bool m_zlib = false;
    z_stream m_stream{};
    QByteArray m_in;
};

// An entry as a device, for the XML reader to pull from.
class EntryDevice : public QIODevice
{
public:
    explicit EntryDevice(std::unique_ptr<EntryStream> stream)
        : m_stream(std::move(stream))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_done; }
    bool failed() const { return m_stream->failed(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_done)
            return 0;
        const qint64 n = m_stream->read(data, maxSize);
        if (n <= 0)
            m_done = true;
        return n < 0 ? -1 : n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::unique_ptr<EntryStream> m_stream;
    bool m_done = false;
};

} // namespace

class ZipPackagePrivate
{
public:
    // A sequential device is copied, since entries are read by offset.
    QBuffer copy;
    QIODevice *device = nullptr;
    qint64 archiveSize = 0;
    QVector<DirectoryEntry> entries;
    QVector<PendingEntry> pending;
    // The outcome of the last operation; the const ones report it too.
    ZipPackage::Status status = ZipPackage::NoError;
    QString errorString;

    void setStatus(ZipPackage::Status value)
    {
        status = value;
        errorString = ZipPackage::statusText(value);
    }
    void setWriteError(const QString &text)
    {
        status = ZipPackage::WriteError;
        errorString = text;
    }

    QByteArray readAt(qint64 offset, qint64 length) const
    {
        if (offset < 0 || length < 0 || offset > archiveSize || length > archiveSize - offset)
            return QByteArray();
        if (!device->seek(offset))
            return QByteArray();
        QByteArray bytes = device->read(length);
        return bytes.size() == length ? bytes : QByteArray();
    }

    bool readDirectory();
    // The stream of the named entry, its size first checked against what
    // a document needs and what the archive holds; null, with the status
    // saying why, when it cannot be read.
    std::unique_ptr<EntryStream> openEntry(const QString &name, qint64 *size);
    // Gives the pieces of the named entry to `take`; false, with the status
    // saying why, when the entry cannot be read whole.
    bool readEntry(const QString &name, const std::function<void(const char *, qint64)> &take);
    // Gives the named entry to `xml`, in slices, and calls `read`; false,
    // with the status saying why, when the entry or its XML is damaged.
    bool readXmlEntry(const QString &name, QXmlStreamReader &xml, const std::function<void()> &read);

    const DirectoryEntry *find(const QString &name) const
    {
        for (const DirectoryEntry &entry : entries) {
            if (entry.name == name)
                return &entry;
        }
        return nullptr;
    }
};

bool ZipPackagePrivate::readDirectory()
{
    // The end-of-directory record sits at the end, before a comment of at
    // most 64 KB.
    const qint64 tailSize = qMin<qint64>(archiveSize, EndOfDirectorySize + MaxCommentSize);
    const QByteArray tail = readAt(archiveSize - tailSize, tailSize);
    if (tail.size() < EndOfDirectorySize)
        return false;
    int end = -1;
    for (int i = tail.size() - EndOfDirectorySize; i >= 0; --i) {
        if (readUInt32(tail.constData() + i) == EndOfDirectorySignature) {
            end = i;
            break;
        }
    }
    if (end < 0)
        return false;
    const char *record = tail.constData() + end;
    const int count = readUInt16(record + 10);
    const quint32 directorySize = readUInt32(record + 12);
    const quint32 directoryOffset = readUInt32(record + 16);
    const QByteArray directory = readAt(directoryOffset, directorySize);
    if (directory.size() != qint64(directorySize) || count == 0)
        return false;

    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (directory.size() - at < DirectoryRecordSize)
            return false;
        const char *p = directory.constData() + at;
        if (readUInt32(p) != DirectorySignature)
            return false;
        DirectoryEntry entry;
        entry.flags = readUInt16(p + 8);
        entry.method = readUInt16(p + 10);
        entry.crc = readUInt32(p + 16);
        entry.compressedSize = readUInt32(p + 20);
        entry.size = readUInt32(p + 24);
        const int nameLength = readUInt16(p + 28);
        const int extraLength = readUInt16(p + 30);
        const int commentLength = readUInt16(p + 32);
        entry.localHeaderOffset = readUInt32(p + 42);
        const int recordSize = DirectoryRecordSize + nameLength + extraLength + commentLength;
        if (directory.size() - at < recordSize)
            return false;
        const QByteArray name(p + DirectoryRecordSize, nameLength);
        entry.name = (entry.flags & Utf8NameFlag) ? QString::fromUtf8(name) : QString::fromLatin1(name);
        entries.append(entry);
        at += recordSize;
    }
    return true;
}

ZipPackage::ZipPackage()
    : d(new ZipPackagePrivate)
{
}

ZipPackage::~ZipPackage() = default;

bool ZipPackage::open(QIODevice *device)
{
    d->entries.clear();
    d->device = nullptr;
    d->setStatus(NotAnArchive);
    if (!device || !device->isReadable())
        return false;
    d->device = device;
    if (device->isSequential()) {
        d->copy.close();
        d->copy.setData(device->readAll());
        d->copy.open(QIODevice::ReadOnly);
        d->device = &d->copy;
    }
    d->archiveSize = d->device->size();
    if (!d->readDirectory()) {
        d->entries.clear();
        d->device = nullptr;
        return false;
    }
    d->setStatus(NoError);
    return true;
}

bool ZipPackage::contains(const QString &name) const
{
    return d->find(name) != nullptr;
}

QStringList ZipPackage::entryNames() const
{
    QStringList names;
    names.reserve(d->entries.size());
    for (const DirectoryEntry &entry : qAsConst(d->entries))
        names.append(entry.name);
    return names;
}

qint64 ZipPackage::compressedSize(const QStringList &names) const
{
    // The sizes are the directory's word: a forged one may claim gigabytes
    // that the archive does not hold, and count for nothing beyond it.
    qint64 size = 0;
    for (const QString &name : names) {
        if (const DirectoryEntry *entry = d->find(name))
            size += qBound<qint64>(0, entry->compressedSize, d->archiveSize - qint64(entry->localHeaderOffset));
    }
    return qMin(size, d->archiveSize);
}

qint64 ZipPackage::entrySize(const QString &name) const
{
    const DirectoryEntry *entry = d->find(name);
    return entry ? qint64(entry->size) : 0;
}

std::unique_ptr<EntryStream> ZipPackagePrivate::openEntry(const QString &name, qint64 *size)
{
    if (!device) {
        setStatus(ZipPackage::NotAnArchive);
        return nullptr;
    }
    const DirectoryEntry *entry = find(name);
    if (!entry) {
        setStatus(ZipPackage::MissingEntry);
        return nullptr;
    }
    // Checked before anything is read or inflated: a zip bomb declares
    // sizes no document needs.
    if (entry->size > DocumentLimits::MaxPartSize || entry->compressedSize > DocumentLimits::MaxPartSize) {
        setStatus(ZipPackage::EntryTooLarge);
        return nullptr;
    }
    if (entry->flags & EncryptedFlag) {
        setStatus(ZipPackage::EncryptedEntry);
        return nullptr;
    }
    setStatus(ZipPackage::CorruptEntry);
    const QByteArray header = readAt(entry->localHeaderOffset, LocalHeaderSize);
    if (header.size() != LocalHeaderSize || readUInt32(header.constData()) != LocalHeaderSignature)
        return nullptr;
    const qint64 dataOffset = qint64(entry->localHeaderOffset) + LocalHeaderSize
        + readUInt16(header.constData() + 26) + readUInt16(header.constData() + 28);
    if (dataOffset > archiveSize || qint64(entry->compressedSize) > archiveSize - dataOffset)
        return nullptr;
    if (entry->method != MethodStored && entry->method != MethodDeflated)
        return nullptr;
    setStatus(ZipPackage::NoError);
    *size = entry->size;
    return std::make_unique<EntryStream>(device, dataOffset, *entry);
}

bool ZipPackagePrivate::readEntry(const QString &name, const std::function<void(const char *, qint64)> &take)
{
    qint64 size = 0;
    const std::unique_ptr<EntryStream> stream = openEntry(name, &size);
    if (!stream)
        return false;
    QByteArray piece(int(qMin<qint64>(PieceSize, qMax<qint64>(size, 1))), Qt::Uninitialized);
    for (;;) {
        const qint64 n = stream->read(piece.data(), piece.size());
        if (n < 0) {
            setStatus(ZipPackage::CorruptEntry);
            return false;
        }
        if (n == 0)
            return true;
        take(piece.constData(), n);
    }
}

bool ZipPackagePrivate::readXmlEntry(const QString &name, QXmlStreamReader &xml, const std::function<void()> &read)
{
    qint64 size = 0;
    std::unique_ptr<EntryStream> stream = openEntry(name, &size);
    if (!stream)
        return false;
    EntryDevice entry(std::move(stream));
    XmlSliceDevice slices(&entry);
    xml.clear();
    xml.setDevice(&slices);
    read();
    // The entry was whole when it was checked: it changed since.
    if (entry.failed()) {
        xml.clear();
        setStatus(ZipPackage::CorruptEntry);
        return false;
    }
    if (xml.hasError()) {
        // The entry itself was read; what it holds is no XML.
        status = ZipPackage::CorruptEntry;
        errorString = xml.errorString();
        xml.clear();
        return false;
    }
    xml.clear();
    return true;
}

QByteArray ZipPackage::entry(const QString &name) const
{
    // The bytes grow with what the entry really gives, never past its
    // declared size.
    QByteArray data;
    const bool read = d->readEntry(name, [&data](const char *piece, qint64 size) { data.append(piece, int(size)); });
    return read ? data : QByteArray();
}

QString ZipPackage::statusText(Status status)
{
    switch (status) {
    case NoError:
        return QString();
    case NotAnArchive:
        return tr("Unable to open archive.");
    case MissingEntry:
        return tr("The archive holds no document.");
    case EntryTooLarge:
        return DocumentLimits::tooLargeText();
    case EncryptedEntry:
        return tr("The document is encrypted.");
    case CorruptEntry:
    case WriteError:
        break;
    }
    return tr("The archive is damaged.");
}

bool ZipPackage::readXmlEntries(const QStringList &names, QXmlStreamReader &xml, DocumentLimits::PartCount *count,
                                const std::function<void()> &read) const
{
    bool complete = true;
    for (const QString &name : names) {
        // The entry is read twice, in pieces: once to check it whole and
        // count what it asks, so that a damaged entry gives nothing and an
        // entry that asks too much is refused before it is parsed; then
        // for the XML reader, which holds no more than a piece of it.
        if (count)
            count->reset();
        bool empty = true;
        const bool whole = d->readEntry(name, [count, &empty](const char *piece, qint64 size) {
            empty = false;
            if (count)
                count->add(piece, size);
        });
        if (d->status == MissingEntry)
            continue;
        if (!whole) {
            complete = false;
            break;
        }
        if (empty)
            continue;
        if (!d->readXmlEntry(name, xml, read)) {
            complete = false;
            break;
        }
    }
    if (complete)
        d->setStatus(NoError);
    xml.clear();
    return complete;
}

void ZipPackage::addEntry(const QString &name, const QByteArray &data, Compression compression)
{
    d->pending.append({name, data, compression});
}

bool ZipPackage::save(QIODevice *device) const
{
    if (!device || !device->isWritable()) {
        d->setWriteError(FormatWriter::notWritableText());
        return false;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter zip(&buffer);
        if (zip.status() != QZipWriter::NoError) {
            d->setWriteError(tr("Unable to build the archive."));
            return false;
        }
        for (const PendingEntry &entry : qAsConst(d->pending)) {
            zip.setCompressionPolicy(entry.compression == Stored ? QZipWriter::NeverCompress
                                                                 : QZipWriter::AlwaysCompress);
            zip.addFile(entry.name, entry.data);
        }
        zip.close();
        if (zip.status() != QZipWriter::NoError) {
            d->setWriteError(tr("Unable to build the archive."));
            return false;
        }
    }
    if (!FormatWriter::writeAll(device, buffer.data())) {
        d->setWriteError(FormatWriter::deviceErrorText(device));
        return false;
    }
    d->setStatus(NoError);
    return true;
}

ZipPackage::Status ZipPackage::status() const
{
    return d->status;
}

QString ZipPackage::errorString() const
{
    return d->errorString;
}
