/*
 * Tests the Windows clipboard converter for RTF. It registers the "Rich Text Format" clipboard
 * format and offers Qt's text/rtf data in global memory. It reads clipboard data back from global
 * memory or from a stream, in 4096-byte blocks and up to DocumentFile::MaxTextSize. Hand-written
 * IDataObject and IStream classes play the clipboard's side: FakeDataObject answers format queries
 * and hands out bytes, a FakeStream or a GeneratedStream. The streams record where the converter
 * seeks, how much it asks for and how often it releases them. The last test passes deeply nested
 * RTF tables through the converter and then through RtfReader.
 */
#include "testmain.h"

#include "formats/documentfile.h"
#include "formats/rtfclipboard.h"
#include "formats/rtfreader.h"
#include "tablenesting.h"

#include <QBuffer>
#include <QMimeData>
#include <QTextDocument>

#include <cstring>

using namespace Platform;

namespace {

// An in-memory IStream that serves `bytes` from `position`. It logs the count asked by each Read
// and counts Release calls, so a test can check the converter's block size and that it lets go of
// the stream exactly once.
class FakeStream : public IStream
{
public:
    // With shortReadIsFalse set, a read that returns fewer bytes than asked answers S_FALSE
    // instead of S_OK, so the converter must treat both answers as a possible end.
    explicit FakeStream(QByteArray bytes, bool shortReadIsFalse = false)
        : bytes(std::move(bytes)), shortReadIsFalse(shortReadIsFalse) {}

    // Nothing is freed: the stream lives on the test's stack, and only the number of calls
    // matters.
    unsigned long Release() override
    {
        ++releases;
        return 0;
    }

    // Only absolute seeks succeed; any other origin fails, so a converter that seeks relative to
    // the current position or the end gets E_FAIL.
    HRESULT Seek(qint64 move, int origin, quint64 *newPosition) override
    {
        if (origin != STREAM_SEEK_SET)
            return E_FAIL;
        // `move` is truncated to int, which is enough for the small sizes these tests use.
        position = int(move);
        if (newPosition)
            *newPosition = quint64(position);
        return S_OK;
    }

    HRESULT Read(void *buffer, unsigned long count, unsigned long *read) override
    {
        readSizes.append(int(count));
        // The bytes handed out are min(count, bytes left). For example, 5000 bytes read in blocks
        // of 4096 give 4096 and then 904.
        const int n = qMin(int(count), bytes.size() - position);
        std::memcpy(buffer, bytes.constData() + position, std::size_t(n));
        position += n;
        *read = (unsigned long)n;
        // The "short read answered S_FALSE" row depends on this: the final 904-byte read comes
        // back as S_FALSE rather than S_OK.
        return shortReadIsFalse && n < int(count) ? S_FALSE : S_OK;
    }

    QByteArray bytes;
    bool shortReadIsFalse;
    int position = 100; // the converter must rewind
    int releases = 0;
    // Each count asked, in order. toMimeFromStream compares it against a run of 4096s.
    QVector<int> readSizes;
};

// A stream of `size` bytes made as they are read (one that never ends, as
// far as a reader that holds it all can tell), counting those pulled.
class GeneratedStream : public IStream
{
public:
    // `size` may exceed anything the converter should hold. The stream only fills buffers, so a
    // large size costs no memory here.
    explicit GeneratedStream(qint64 size) : size(size) {}

    unsigned long Release() override { return 0; }

    // The origin is ignored and `move` is taken as the new absolute position, so a rewind to 0
    // restarts the count.
    HRESULT Seek(qint64 move, int, quint64 *) override
    {
        position = move;
        return S_OK;
    }

    HRESULT Read(void *buffer, unsigned long count, unsigned long *read) override
    {
        // The stream hands out min(count, size - position) bytes, all 'a'. `position` then tells
        // toMimeIsBounded how far the converter pulled.
        const qint64 n = qMin<qint64>(count, size - position);
        std::memset(buffer, 'a', std::size_t(n));
        position += n;
        *read = (unsigned long)n;
        return S_OK;
    }

    qint64 size;
    qint64 position = 0;
};

// An IDataObject that offers one clipboard format in one medium. It remembers the last FORMATETC
// it was asked about in `asked`.
class FakeDataObject : public IDataObject
{
public:
    HRESULT QueryGetData(FORMATETC *format) override
    {
        asked = *format;
        // The query succeeds when the format number matches and the asked tymed mask includes the
        // offered medium. For example, a query for TYMED_HGLOBAL | TYMED_ISTREAM matches an offer
        // of TYMED_ISTREAM.
        return format->cfFormat == offeredFormat && (format->tymed & offeredTymed) ? S_OK : DV_E_FORMATETC;
    }

    HRESULT GetData(FORMATETC *format, STGMEDIUM *medium) override
    {
        // GetData goes through QueryGetData, so it also overwrites `asked`.
        if (QueryGetData(format) != S_OK)
            return DV_E_FORMATETC;
        medium->tymed = offeredTymed;
        if (offeredTymed == TYMED_HGLOBAL) {
            // With GMEM_FIXED, GlobalLock returns the block's address directly, and the bytes are
            // copied into it unterminated.
            medium->hGlobal = GlobalAlloc(GMEM_FIXED, std::size_t(bytes.size()));
            std::memcpy(GlobalLock(medium->hGlobal), bytes.constData(), std::size_t(bytes.size()));
        } else {
            // A set `stream` takes precedence over `generated`. Each test sets only the one it
            // needs.
            medium->pstm = stream ? stream : generated;
        }
        return S_OK;
    }

    // 0 matches no registered format until a test sets it.
    int offeredFormat = 0;
    int offeredTymed = TYMED_HGLOBAL;
    QByteArray bytes;
    FakeStream *stream = nullptr;
    IStream *generated = nullptr;
    // Left uninitialised until the first QueryGetData call.
    FORMATETC asked;
};

// A minimal RTF document, used where only the bytes' passage matters and not their content.
const QByteArray rtf("{\\rtf1 x}");

} // namespace

class TestRtfClipboard : public QObject
{
    Q_OBJECT

private slots:
    void formatNames();
    void fromMime();
    void toMimeFromGlobalMemory();
    void toMimeFromStream_data();
    void toMimeFromStream();
    void otherFormatsAndTypes();
    void toMimeIsBounded_data();
    void toMimeIsBounded();
    void nestedTablesComeThroughAndReadFlat();
};

void TestRtfClipboard::formatNames()
{
    // The converter's presence in WinMime::converters() is checked for a Clipboard constructed on
    // the stack.
    RTF::Clipboard clipboard;
    QVERIFY(WinMime::converters().contains(&clipboard));
    const int registered = WinMime::registerMimeType(QStringLiteral("Rich Text Format"));
    // Registered clipboard format numbers start at 0xC000; the lower numbers are the predefined
    // formats.
    QVERIFY(registered >= 0xC000);
    // Format names match regardless of case: the lower-case name gets back the same number.
    QCOMPARE(WinMime::registerMimeType(QStringLiteral("rich text format")), registered);
    QVERIFY(WinMime::registerMimeType(QStringLiteral("HTML Format")) != registered);

    FORMATETC format;
    format.cfFormat = registered;
    QCOMPARE(clipboard.mimeForFormat(format), QStringLiteral("text/rtf"));
    format.cfFormat = 1; // plain text
    QCOMPARE(clipboard.mimeForFormat(format), QString());
}

// The converter offers exactly one FORMATETC: the registered RTF format, no target device, content
// aspect, lindex -1 and global memory. The medium's global block is expected to be exactly as
// large as the RTF bytes, with no terminator added.
void TestRtfClipboard::fromMime()
{
    RTF::Clipboard clipboard;
    QMimeData mime;
    mime.setData(QStringLiteral("text/rtf"), rtf);

    const QVector<FORMATETC> formats = clipboard.formatsForMime(QStringLiteral("text/rtf"), &mime);
    QCOMPARE(formats.size(), 1);
    const FORMATETC offered = formats.first();
    QCOMPARE(offered.cfFormat, WinMime::registerMimeType(QStringLiteral("Rich Text Format")));
    QVERIFY(!offered.ptd);
    QCOMPARE(offered.dwAspect, DVASPECT_CONTENT);
    QCOMPARE(offered.lindex, -1);
    QCOMPARE(offered.tymed, TYMED_HGLOBAL);

    QVERIFY(clipboard.canConvertFromMime(offered, &mime));
    STGMEDIUM medium;
    QVERIFY(clipboard.convertFromMime(offered, &mime, &medium));
    QCOMPARE(medium.tymed, TYMED_HGLOBAL);
    // A null pUnkForRelease leaves freeing the medium to the receiver, which is why
    // ReleaseStgMedium is called here.
    QVERIFY(!medium.pUnkForRelease);
    QCOMPARE(GlobalSize(medium.hGlobal), std::size_t(rtf.size()));
    QCOMPARE(QByteArray(static_cast<const char *>(GlobalLock(medium.hGlobal)), rtf.size()), rtf);
    ReleaseStgMedium(&medium);

    // Another clipboard format and mime data lacking text/rtf must both be refused, by the check
    // and by the conversion itself.
    FORMATETC other = offered;
    other.cfFormat = 1;
    QVERIFY(!clipboard.canConvertFromMime(other, &mime));
    QVERIFY(!clipboard.convertFromMime(other, &mime, &medium));
    QMimeData text;
    text.setText(QStringLiteral("x"));
    QVERIFY(!clipboard.canConvertFromMime(offered, &text));
}

void TestRtfClipboard::toMimeFromGlobalMemory()
{
    RTF::Clipboard clipboard;
    FakeDataObject data;
    data.offeredFormat = WinMime::registerMimeType(QStringLiteral("Rich Text Format"));
    data.bytes = rtf;

    QVERIFY(clipboard.canConvertToMime(QStringLiteral("text/rtf"), &data));
    // The converter asks for either medium in one query, so it accepts data offered as global
    // memory or as a stream.
    QCOMPARE(data.asked.tymed, TYMED_HGLOBAL | TYMED_ISTREAM);
    QCOMPARE(data.asked.lindex, -1);
    const QVariant result = clipboard.convertToMime(QStringLiteral("text/rtf"), &data, QVariant::ByteArray);
    QCOMPARE(result.toByteArray(), rtf);

    // Empty global memory gives an invalid QVariant, not an empty byte array.
    data.bytes.clear();
    QVERIFY(!clipboard.convertToMime(QStringLiteral("text/rtf"), &data, QVariant::ByteArray).isValid());
}

// `reads` is the number of 4096-byte requests the converter makes before it stops. With 8192
// bytes, two full reads are followed by a third that returns 0. With 5000 bytes, the 904-byte
// second read ends it. An empty stream ends on the first read.
void TestRtfClipboard::toMimeFromStream_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("shortReadIsFalse");
    QTest::addColumn<int>("reads");

    QTest::newRow("two full blocks") << 8192 << false << 3;
    QTest::newRow("one block and a bit") << 5000 << false << 2;
    QTest::newRow("short read answered S_FALSE") << 5000 << true << 2;
    QTest::newRow("small") << 10 << false << 1;
    QTest::newRow("empty") << 0 << false << 1;
}

void TestRtfClipboard::toMimeFromStream()
{
    QFETCH(int, size);
    QFETCH(bool, shortReadIsFalse);
    QFETCH(int, reads);

    // Letters cycle through a..z so that a misplaced or repeated block changes the result.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    FakeStream stream(bytes, shortReadIsFalse);
    FakeDataObject data;
    data.offeredFormat = WinMime::registerMimeType(QStringLiteral("Rich Text Format"));
    data.offeredTymed = TYMED_ISTREAM;
    data.stream = &stream;

    RTF::Clipboard clipboard;
    // The stream holds only ASCII letters, so comparing with toByteArray holds whether the
    // converter returns bytes or a string.
    const QVariant result = clipboard.convertToMime(QStringLiteral("text/rtf"), &data, QVariant::String);
    QCOMPARE(stream.readSizes, QVector<int>(reads, 4096));
    // The converter releases the stream it was handed, and only once.
    QCOMPARE(stream.releases, 1);
    if (size == 0)
        QVERIFY(!result.isValid());
    else
        QCOMPARE(result.toByteArray(), bytes);
}

// What the clipboard offers is taken up to the largest text file the
// program opens, counted before it is held: a stream that never ends had
// the converter hold gigabytes.
void TestRtfClipboard::toMimeIsBounded_data()
{
    QTest::addColumn<int>("tymed");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("taken");

    // The converter takes a stream exactly at the limit, refuses one four times larger, and
    // refuses global memory one byte over.
    const qint64 limit = DocumentFile::MaxTextSize;
    QTest::newRow("a stream at the limit") << TYMED_ISTREAM << limit << true;
    QTest::newRow("a stream past it") << TYMED_ISTREAM << 4 * limit << false;
    QTest::newRow("global memory past it") << TYMED_HGLOBAL << limit + 1 << false;
}

void TestRtfClipboard::toMimeIsBounded()
{
    QFETCH(int, tymed);
    QFETCH(qint64, size);
    QFETCH(bool, taken);

    // Every row builds the stream, but only the TYMED_ISTREAM rows hand it out. In the global
    // memory row `position` stays 0.
    GeneratedStream stream(size);
    FakeDataObject data;
    data.offeredFormat = WinMime::registerMimeType(QStringLiteral("Rich Text Format"));
    data.offeredTymed = tymed;
    data.generated = &stream;
    if (tymed == TYMED_HGLOBAL)
        data.bytes = QByteArray(int(size), 'a');

    RTF::Clipboard clipboard;
    const QVariant result = clipboard.convertToMime(QStringLiteral("text/rtf"), &data, QVariant::ByteArray);
    // Drops the test's own copy of the large buffer before the checks.
    data.bytes.clear();
    QCOMPARE(result.isValid(), taken);
    if (taken)
        QCOMPARE(result.toByteArray().size(), size);
    // What was pulled past the limit is one block at most.
    QVERIFY2(stream.position <= DocumentFile::MaxTextSize + 4096, qPrintable(QString::number(stream.position)));
}

// Each check here must refuse: another mime type, mime data without text/rtf, a clipboard format
// other than the RTF one, and a request for text/plain.
void TestRtfClipboard::otherFormatsAndTypes()
{
    RTF::Clipboard clipboard;
    QMimeData mime;
    mime.setData(QStringLiteral("text/rtf"), rtf);
    QVERIFY(clipboard.formatsForMime(QStringLiteral("text/html"), &mime).isEmpty());
    QMimeData empty;
    QVERIFY(clipboard.formatsForMime(QStringLiteral("text/rtf"), &empty).isEmpty());

    FakeDataObject data;
    data.offeredFormat = 1;
    data.bytes = rtf;
    QVERIFY(!clipboard.canConvertToMime(QStringLiteral("text/rtf"), &data));
    QVERIFY(!clipboard.convertToMime(QStringLiteral("text/rtf"), &data, QVariant::ByteArray).isValid());
    data.offeredFormat = WinMime::registerMimeType(QStringLiteral("Rich Text Format"));
    QVERIFY(!clipboard.canConvertToMime(QStringLiteral("text/plain"), &data));
}

// Tables nested thousands deep in clipboard RTF come through the converter
// untouched, and the RTF reader makes paragraphs of their cells, as it does
// of every table: Qt's layout of nested tables takes fourfold time with each
// level.
void TestRtfClipboard::nestedTablesComeThroughAndReadFlat()
{
    // Each of the 4000 levels opens a table paragraph at nesting level `level` and ends one nested
    // cell. The second loop closes the levels with 4000 \nestrow groups, and a final \cell\row
    // closes the outer table.
    QByteArray nested = "{\\rtf1\\ansi ";
    for (int level = 1; level <= 4000; ++level)
        nested += "\\pard\\intbl\\itap" + QByteArray::number(level) + " c" + QByteArray::number(level) + "\\nestcell ";
    for (int level = 4000; level >= 1; --level)
        nested += "{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}";
    nested += "\\cell\\row}";
    FakeDataObject data;
    data.offeredFormat = WinMime::registerMimeType(QStringLiteral("Rich Text Format"));
    data.bytes = nested;

    RTF::Clipboard clipboard;
    QByteArray carried = clipboard.convertToMime(QStringLiteral("text/rtf"), &data, QVariant::ByteArray).toByteArray();
    // The converter must return the bytes exactly as offered, whatever their structure.
    QCOMPARE(carried, nested);

    QBuffer buffer(&carried);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QTextDocument document;
    RtfReader reader;
    reader.cursor = QTextCursor(&document);
    reader.readData(&buffer);
    QCOMPARE(reader.errorText, QString());
    // The RTF reader must leave no table nesting in the document while still keeping the text of
    // the deepest cell.
    QCOMPARE(tableDepth(document.rootFrame()), 0);
    QVERIFY(document.toPlainText().contains(QStringLiteral("c4000")));
}

YAVO_TEST_GUILESS_MAIN(TestRtfClipboard)
#include "tst_rtfclipboard.moc"
