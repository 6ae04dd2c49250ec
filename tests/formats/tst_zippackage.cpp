/*
 * Tests ZipPackage on archives it writes itself, on the same archives with single header fields
 * overwritten, and on archives from other tools. The helpers build an archive in memory (archive)
 * and read one entry back (readEntry). readXmlEntry streams an entry to a QXmlStreamReader through
 * readXmlEntries and also records the paragraph count and whether parsing began. Damaged cases
 * take a good one-entry archive, find its central directory record with directoryRecord and
 * overwrite little-endian fields with putUInt32 before reading. Every check reads status() or
 * errorString() after the read it judges.
 */
#include "testmain.h"

#include "documentlimits_p.h"
#include "zippackage_p.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>

namespace {

QByteArray archive(const QVector<QPair<QString, QByteArray>> &entries, ZipPackage::Compression compression)
{
    // Every entry gets the same compression method; a failed save yields an empty array instead of
    // a partial one.
    ZipPackage package;
    for (const auto &entry : entries)
        package.addEntry(entry.first, entry.second, compression);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!package.save(&buffer))
        return QByteArray();
    return buffer.data();
}

// Offset of the directory record of the archive's only entry.
int directoryRecord(const QByteArray &zip)
{
    // The central directory signature; lastIndexOf gives -1 when it is absent and, with several
    // entries, the last entry's record.
    return zip.lastIndexOf(QByteArray("PK\x01\x02", 4));
}

void putUInt32(QByteArray &bytes, int at, quint32 value)
{
    // Least significant byte first, the order ZIP stores numbers in: 9000, which is 0x2328,
    // becomes 28 23 00 00; the shift is applied before the mask.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xFF);
}

ZipPackage::Status readEntry(const QByteArray &zip, const QString &name, QByteArray *data = nullptr)
{
    QBuffer buffer;
    buffer.setData(zip);
    buffer.open(QIODevice::ReadOnly);
    ZipPackage package;
    // A failed open is reported as NotAnArchive without asking the package.
    if (!package.open(&buffer))
        return ZipPackage::NotAnArchive;
    // The entry is read before status is taken, so the status describes this entry.
    const QByteArray bytes = package.entry(name);
    if (data)
        *data = bytes;
    return package.status();
}

// Streams the entry to an XML reader that reads it through, as the
// document readers do: the text it read, the paragraphs counted first,
// and whether it got to read at all.
struct XmlRead
{
    // These defaults stand when open fails: NotAnArchive, no error text, no text, paragraphs -1
    // and parsed false.
    ZipPackage::Status status = ZipPackage::NotAnArchive;
    QString error;
    QString text;
    qint64 paragraphs = -1;
    bool parsed = false;
};

XmlRead readXmlEntry(const QByteArray &zip, const QString &name)
{
    XmlRead result;
    QBuffer buffer;
    buffer.setData(zip);
    buffer.open(QIODevice::ReadOnly);
    ZipPackage package;
    if (!package.open(&buffer))
        return result;
    QXmlStreamReader xml;
    // Counts elements named "p"; the callback reads the count before reading any node, and
    // streamsXmlEntries expects it to equal the whole document's count, so the package must fill
    // it before calling back.
    DocumentLimits::PartCount count{"p"};
    package.readXmlEntries({name}, xml, &count, [&]() {
        // Set only when readXmlEntries gets as far as calling back, so a refused entry leaves it
        // false.
        result.parsed = true;
        result.paragraphs = count.paragraphs();
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::Characters)
                result.text += xml.text();
        }
    });
    // Read after readXmlEntries returns, so a fault found while the reader ran is included.
    result.status = package.status();
    result.error = package.errorString();
    return result;
}

} // namespace

class TestZipPackage : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesDamagedOrHostileEntries_data();
    void refusesDamagedOrHostileEntries();
    void streamsXmlEntries_data();
    void streamsXmlEntries();
    void entryChangedWhileParsed();
    void readsSequentialDevice();
    void readsArchivesOfOtherTools_data();
    void readsArchivesOfOtherTools();
};

void TestZipPackage::roundTrip_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("stored") << int(ZipPackage::Stored) << QByteArray("plain bytes");
    // 300000 equal bytes that deflate to far less, followed by a tail that must come back last.
    QTest::newRow("deflated") << int(ZipPackage::Deflated) << QByteArray(300000, 'x') + "tail";
    // Empty entries must read back empty, stored or deflated.
    QTest::newRow("empty stored") << int(ZipPackage::Stored) << QByteArray();
    QTest::newRow("empty deflated") << int(ZipPackage::Deflated) << QByteArray();
}

void TestZipPackage::roundTrip()
{
    QFETCH(int, compression);
    QFETCH(QByteArray, data);
    // The varied entry has a directory in its path and comes after an entry of fixed content, so
    // an entry in either position is read back.
    const QByteArray zip = archive({{"first.xml", "one"}, {"dir/second.xml", data}}, ZipPackage::Compression(compression));
    QByteArray read;
    QCOMPARE(readEntry(zip, "dir/second.xml", &read), ZipPackage::NoError);
    QCOMPARE(read, data);
    QCOMPARE(readEntry(zip, "first.xml", &read), ZipPackage::NoError);
    QCOMPARE(read, QByteArray("one"));
    // An unknown name gives MissingEntry; no data is asked for.
    QCOMPARE(readEntry(zip, "missing.xml"), ZipPackage::MissingEntry);
}

void TestZipPackage::refusesDamagedOrHostileEntries_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<int>("status");

    // 5001 bytes, deflated; the rows below each overwrite one field of its directory record.
    const QByteArray good = archive({{"part.xml", QByteArray(5000, 'a') + "b"}}, ZipPackage::Deflated);
    const int record = directoryRecord(good);
    QVERIFY(record > 0);

    QByteArray smaller = good;
    putUInt32(smaller, record + 24, 100); // declares less than the data inflates to
    QTest::newRow("more data than declared") << smaller << int(ZipPackage::CorruptEntry);
    QByteArray larger = good;
    // 9000 is more than the 5001 bytes the entry inflates to.
    putUInt32(larger, record + 24, 9000);
    QTest::newRow("less data than declared") << larger << int(ZipPackage::CorruptEntry);
    QByteArray bomb = good;
    // A declared size this large must be refused as EntryTooLarge, not as CorruptEntry.
    putUInt32(bomb, record + 24, 0xF0000000u);
    QTest::newRow("declared size huge") << bomb << int(ZipPackage::EntryTooLarge);
    QByteArray compressed = good;
    // A compressed size this large also counts as too large, not as running past the end of the
    // archive.
    putUInt32(compressed, record + 20, 0xF8000046u);
    QTest::newRow("compressed size huge") << compressed << int(ZipPackage::EntryTooLarge);
    QByteArray beyond = good;
    // 100000 bytes is more than this small archive holds, so the data would run past its end.
    putUInt32(beyond, record + 20, 100000);
    QTest::newRow("compressed size beyond the archive") << beyond << int(ZipPackage::CorruptEntry);
    QByteArray offset = good;
    // The largest positive 32-bit value, far outside the archive.
    putUInt32(offset, record + 42, 0x7FFFFFFF);
    QTest::newRow("local header outside") << offset << int(ZipPackage::CorruptEntry);
    QByteArray crc = good;
    // Flips the lowest bit of one checksum byte, so the inflated data no longer matches it.
    crc[record + 16] = char(crc.at(record + 16) ^ 1);
    QTest::newRow("checksum") << crc << int(ZipPackage::CorruptEntry);
    QByteArray method = good;
    // A method number the package does not read, so the entry counts as corrupt.
    method[record + 10] = char(12);
    QTest::newRow("unknown method") << method << int(ZipPackage::CorruptEntry);
    QByteArray directory = good;
    // A wrong directory offset makes the whole archive unreadable, NotAnArchive, not just one
    // entry corrupt.
    putUInt32(directory, directory.size() - 6, 3); // directory offset
    QTest::newRow("directory offset wrong") << directory << int(ZipPackage::NotAnArchive);
    // Dropping the last 10 bytes cuts into the end of the archive, so open fails.
    QTest::newRow("cut") << good.left(good.size() - 10) << int(ZipPackage::NotAnArchive);
}

void TestZipPackage::refusesDamagedOrHostileEntries()
{
    QFETCH(QByteArray, zip);
    QFETCH(int, status);
    QCOMPARE(int(readEntry(zip, "part.xml")), status);
    // Streamed, the entry is refused as it is whole, before any of it is
    // parsed.
    const XmlRead streamed = readXmlEntry(zip, "part.xml");
    // When open fails, the XmlRead keeps its defaults and there is no status or message to
    // compare.
    if (status != ZipPackage::NotAnArchive) {
        QCOMPARE(int(streamed.status), status);
        QCOMPARE(streamed.error, status == ZipPackage::EntryTooLarge ? DocumentLimits::tooLargeText()
                                                                     : QStringLiteral("The archive is damaged."));
    }
    // For every row the callback never runs, whatever the status.
    QVERIFY(!streamed.parsed);
}

void TestZipPackage::streamsXmlEntries_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<QByteArray>("xml");

    // Larger than the pieces it is read in, and hardly compressible.
    QByteArray words;
    // Words are i * 7919 % 100003 in base 36 and repeat little: i = 1 gives 7919, written "63z",
    // so "<p>63z</p> ". The loop runs until 400000 bytes.
    for (int i = 0; words.size() < 400000; ++i)
        words += "<p>" + QByteArray::number(i * 7919 % 100003, 36) + "</p> ";
    // A 300000-byte paragraph after the words gives a single token far larger than the pieces it
    // is read in.
    const QByteArray document = "<?xml version=\"1.0\"?><d>" + words + "<p>" + QByteArray(300000, 'x') + "</p></d>";
    QTest::newRow("stored") << int(ZipPackage::Stored) << document;
    QTest::newRow("deflated") << int(ZipPackage::Deflated) << document;
    // A mismatched end tag; the reader's error must come out as CorruptEntry with the reader's own
    // message.
    QTest::newRow("bad xml") << int(ZipPackage::Deflated) << QByteArray("<d><p>a</d>");
}

void TestZipPackage::streamsXmlEntries()
{
    QFETCH(int, compression);
    QFETCH(QByteArray, xml);
    const XmlRead streamed = readXmlEntry(archive({{"part.xml", xml}}, ZipPackage::Compression(compression)), "part.xml");
    QXmlStreamReader whole(xml);
    QString text;
    while (!whole.atEnd()) {
        if (whole.readNext() == QXmlStreamReader::Characters)
            text += whole.text();
    }
    // A parse error raised inside the callback is reported as CorruptEntry, and errorString gives
    // the reader's message, or empty when there is none.
    QCOMPARE(streamed.status, whole.hasError() ? ZipPackage::CorruptEntry : ZipPackage::NoError);
    QCOMPARE(streamed.error, whole.errorString());
    QCOMPARE(streamed.text, text);
    // The count taken before parsing must equal counting the elements of the whole document.
    QCOMPARE(streamed.paragraphs, DocumentLimits::countElements(xml, "p"));
}

void TestZipPackage::entryChangedWhileParsed()
{
    // Checked whole before it is parsed, the entry changes under the
    // parser: a file written over while it is read.
    QByteArray zip = archive({{"part.xml", "<d>" + QByteArray(200000, 'x') + "</d>"}}, ZipPackage::Stored);
    // The buffer reads through a pointer to zip, so a write to zip in the callback lands in the
    // bytes still to be read.
    QBuffer buffer(&zip);
    buffer.open(QIODevice::ReadOnly);
    ZipPackage package;
    QVERIFY(package.open(&buffer));
    QXmlStreamReader xml;
    const bool read = package.readXmlEntries({"part.xml"}, xml, nullptr, [&]() {
        // 150000 lies inside the 200000 stored x's, so after the entry was checked its raw content
        // changes; readXmlEntries must then return false with CorruptEntry.
        zip[150000] = 'y';
        while (!xml.atEnd())
            xml.readNext();
    });
    QVERIFY(!read);
    QCOMPARE(package.status(), ZipPackage::CorruptEntry);
    QCOMPARE(package.errorString(), QStringLiteral("The archive is damaged."));
}

void TestZipPackage::readsSequentialDevice()
{
    // Like a process or a socket: read once, front to back.
    class Sequential : public QIODevice
    {
    public:
        explicit Sequential(const QByteArray &data) : m_data(data) {}
        bool isSequential() const override { return true; }
        // Adds QIODevice's own buffered bytes to the unread rest, since this device is opened
        // buffered and QIODevice may already hold bytes read ahead.
        qint64 bytesAvailable() const override { return m_data.size() - m_read + QIODevice::bytesAvailable(); }

    protected:
        qint64 readData(char *out, qint64 max) override
        {
            const qint64 n = qMin<qint64>(max, m_data.size() - m_read);
            memcpy(out, m_data.constData() + m_read, size_t(n));
            m_read += n;
            return n;
        }
        qint64 writeData(const char *, qint64) override { return -1; }

    private:
        QByteArray m_data;
        qint64 m_read = 0;
    };
    // Deflated, so inflation too must work from a device that cannot seek back.
    Sequential device(archive({{"a.xml", "alpha"}}, ZipPackage::Deflated));
    device.open(QIODevice::ReadOnly);
    ZipPackage package;
    QVERIFY(package.open(&device));
    QCOMPARE(package.entry("a.xml"), QByteArray("alpha"));
}

void TestZipPackage::readsArchivesOfOtherTools_data()
{
    QTest::addColumn<QString>("file");
    // Written to a stream: sizes and checksums only in data descriptors
    // after each entry, one entry stored and one deflated, an archive comment.
    QTest::newRow("data descriptors") << "data/zip-streamed-descriptors.zip";
    // Extra fields (times, owners) that differ between local header and
    // directory, a directory entry, stored and deflated entries.
    QTest::newRow("extra fields") << "data/zip-infozip-extra-fields.zip";
}

void TestZipPackage::readsArchivesOfOtherTools()
{
    QFETCH(QString, file);
    // QFINDTESTDATA finds the file relative to the test's source or build directory.
    QFile input(QFINDTESTDATA(file));
    QVERIFY(input.open(QIODevice::ReadOnly));
    ZipPackage package;
    QVERIFY(package.open(&input));
    // Status is checked after each entry, so a fault in either one shows.
    QCOMPARE(package.entry("stored.txt"), QByteArray("stored bytes\n"));
    QCOMPARE(package.status(), ZipPackage::NoError);
    QString expected = QStringLiteral("<text>");
    // Forty repeats of one word and a space inside the text element.
    for (int i = 0; i < 40; ++i)
        expected += QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1 ");
    expected += QStringLiteral("</text>");
    QCOMPARE(QString::fromUtf8(package.entry("word/document.xml")), expected);
    QCOMPARE(package.status(), ZipPackage::NoError);
}

YAVO_TEST_GUILESS_MAIN(TestZipPackage)
#include "tst_zippackage.moc"
