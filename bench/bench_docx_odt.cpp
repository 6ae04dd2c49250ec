// Reading and writing large DOCX and ODT documents: throughput in MB of text
// per second and the process's peak memory. The read benchmarks run at
// several sizes so that the fitted complexity shows whether reading stays
// linear in the document's size.

#include "formats/documentcapacity.h"
#include "formats/docxreader.h"
#include "formats/docxwriter.h"
#include "formats/formatreader.h"
#include "formats/odtreader.h"
#include "formats/odtwriter.h"
#include "guibenchmarkmain.h"
#include "officetestutil.h"
#include "peakmemory.h"
#include "zippackage_p.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QMap>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Binary megabyte (1,048,576 bytes). It sets both the sample sizes and every "_MB" counter, so 5
// means 5,242,880 bytes of text.
constexpr qint64 MegaByte = 1024 * 1024;

// A document of about `megabytes` MB of UTF-8 text: paragraphs of Kannada and
// Latin words with headings, indents and a few formatted runs.
struct Sample
{
    // Owned here; it lives as long as the cached Sample does.
    std::unique_ptr<QTextDocument> document;
    // UTF-8 bytes of the inserted words, separators included. Throughput and complexity are
    // reported against this figure, not against the size of the written file.
    qint64 textBytes = 0;
};

// Builds each size once, outside any timed loop. Later calls with the same size return the same
// document, so the read and write benchmarks at a size share it.
const Sample &sample(int megabytes)
{
    // Holds raw pointers that are never deleted, so the returned references stay valid for the
    // whole run.
    static QMap<int, Sample *> samples;
    if (Sample *found = samples.value(megabytes))
        return *found;
    auto *s = new Sample;
    s->document.reset(new QTextDocument);
    QTextCursor cursor(s->document.get());
    const QString words[] = {QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1"),
                             QStringLiteral("document"), QString::fromUtf8("\xe0\xb2\xaa\xe0\xb2\xa0\xe0\xb3\x8d\xe0\xb2\xaf"),
                             QStringLiteral("text"), QString::fromUtf8("\xe0\xb2\xad\xe0\xb2\xbe\xe0\xb2\xb7\xe0\xb3\x86")};
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.beginEditBlock();
    // Stops only once the byte count reaches the target, so the text overshoots by up to one
    // paragraph. The int times qint64 product is computed in qint64.
    for (int paragraph = 0; s->textBytes < megabytes * MegaByte; ++paragraph) {
        QTextBlockFormat block;
        // Every 20th paragraph is a heading whose level cycles 1 to 6: paragraph 0 gets 1, 20 gets
        // 2, 100 gets 6 and 120 gets 1 again.
        if (paragraph % 20 == 0)
            block.setProperty(HeadingLevelProperty, 1 + paragraph / 20 % 6);
        // Indents cycle through 0, 1 and 2.
        block.setIndent(paragraph % 3);
        // A new QTextDocument already holds one empty block. Formatting that block, instead of
        // inserting another, avoids an empty first paragraph.
        if (paragraph > 0)
            cursor.insertBlock(block);
        else
            cursor.setBlockFormat(block);
        for (int w = 0; w < 60; ++w) {
            // Shifting the word index by the paragraph number varies each paragraph's first word.
            // Every ninth word (w = 8, 17, 26, ...) is followed by a tab instead of a space.
            const QString word = words[(paragraph + w) % 5] + QLatin1Char(w % 9 == 8 ? '\t' : ' ');
            // Bold wins when both tests hold. For example, w = 38 gives 38 % 7 == 3 and 38 % 11 ==
            // 5, and the word is bold.
            cursor.insertText(word, w % 7 == 3 ? bold : w % 11 == 5 ? italic : plain);
            s->textBytes += word.toUtf8().size();
        }
    }
    cursor.endEditBlock();
    samples.insert(megabytes, s);
    return *s;
}

// FlatOdt is the ODT writer with flat XML switched on.
enum Kind { Docx, Odt, FlatOdt };

QByteArray writeSample(Kind kind, QTextDocument *document)
{
    // Writes into memory, so no disk time enters the write figures. The writers' results are not
    // checked here.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (kind == Docx) {
        DocxWriter writer;
        writer.write(&buffer, document);
    } else {
        OdtWriter writer;
        writer.setFlatXml(kind == FlatOdt);
        writer.write(&buffer, document);
    }
    return buffer.data();
}

void report(benchmark::State &state, qint64 textBytes)
{
    // Throughput counts the document's text bytes, so DOCX and ODT figures compare for the same
    // text.
    state.SetBytesProcessed(state.iterations() * textBytes);
    // Gives Complexity(oN) the size to fit the 1, 2 and 5 MB runs against.
    state.SetComplexityN(textBytes);
    reportPeakMemory(state);
}

void write(benchmark::State &state, Kind kind)
{
    // The benchmark's argument is the sample size in megabytes.
    const Sample &s = sample(int(state.range(0)));
    qint64 fileSize = 0;
    for (auto _ : state) {
        const QByteArray bytes = writeSample(kind, s.document.get());
        // Only the last iteration's size is kept; every iteration writes the same document.
        fileSize = bytes.size();
        // Keeps the written bytes from being optimised away.
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["file_MB"] = double(fileSize) / MegaByte;
    report(state, s.textBytes);
}

// Reads the file into a new document at every iteration.
template<typename Reader>
void readEach(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        // A fresh document each iteration, so its construction and destruction are timed with the
        // read.
        QTextDocument document;
        // A non-empty answer from OfficeTest::read is taken as a failure.
        if (!OfficeTest::read<Reader>(bytes, &document).isEmpty())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(document.characterCount());
    }
}

template<typename Reader>
void read(benchmark::State &state, Kind kind)
{
    const Sample &s = sample(int(state.range(0)));
    // The file is written once before timing, so only reading is measured.
    readEach<Reader>(state, writeSample(kind, s.document.get()));
    report(state, s.textBytes);
}

// A package as word processors write it, with a "word/document.xml" of about
// `partBytes`: styled headings, runs with fonts, sizes and languages,
// revision marks and bookmarks, Kannada and Latin text.
QByteArray largeDocx(qint64 partBytes, qint64 *partSize)
{
    // Byte strings, since the XML part is assembled as UTF-8 bytes.
    const QByteArray words[] = {"\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1", "document",
                                "\xe0\xb2\xaa\xe0\xb2\xa0\xe0\xb3\x8d\xe0\xb2\xaf", "text",
                                "\xe0\xb2\xad\xe0\xb2\xbe\xe0\xb2\xb7\xe0\xb3\x86"};
    const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document " + ns + "><w:body>";
    // Reserves room for the whole part so the appends do not reallocate as it grows.
    document.reserve(int(partBytes + 4096));
    // Like the sample, this overshoots the target by up to one paragraph before the closing
    // section is added.
    for (int paragraph = 0; document.size() < partBytes; ++paragraph) {
        document += "<w:p w:rsidR=\"00A12B34\" w:rsidRDefault=\"00A12B34\"><w:pPr>";
        if (paragraph % 20 == 0)
            document += "<w:pStyle w:val=\"Heading" + QByteArray::number(1 + paragraph / 20 % 6) + "\"/>";
        // Paragraphs with paragraph % 3 == 0 get no indent. The others get 720 or 1440 twentieths
        // of a point.
        if (paragraph % 3)
            document += "<w:ind w:left=\"" + QByteArray::number(720 * (paragraph % 3)) + "\"/>";
        // The bookmark id and name come from the paragraph number, so each paragraph's bookmark is
        // distinct and its bookmarkEnd closes the same id.
        document += "</w:pPr><w:bookmarkStart w:id=\"" + QByteArray::number(paragraph) + "\" w:name=\"_p"
            + QByteArray::number(paragraph) + "\"/>";
        // Six runs of ten words each: run 2 is bold, run 4 is italic, and a separate tab run
        // follows run 3.
        for (int r = 0; r < 6; ++r) {
            document += "<w:r w:rsidRPr=\"00C56D78\"><w:rPr><w:rFonts w:ascii=\"Noto Sans Kannada\" "
                        "w:hAnsi=\"Noto Sans Kannada\" w:cs=\"Noto Sans Kannada\"/>";
            if (r == 2)
                document += "<w:b/><w:bCs/>";
            if (r == 4)
                document += "<w:i/><w:iCs/>";
            document += "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"en-IN\" w:bidi=\"kn-IN\"/></w:rPr>"
                        "<w:t xml:space=\"preserve\">";
            for (int w = 0; w < 10; ++w)
                document += words[(paragraph + r + w) % 5] + ' ';
            document += "</w:t></w:r>";
            if (r == 3)
                document += "<w:r><w:tab/></w:r>";
        }
        document += "<w:bookmarkEnd w:id=\"" + QByteArray::number(paragraph) + "\"/></w:p>";
    }
    document += "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>";
    *partSize = document.size();

    QByteArray styles = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:styles " + ns + ">"
                        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>";
    // Defines Heading1 to Heading6, the style ids the paragraphs reference, with outline levels 0
    // to 5.
    for (int level = 1; level <= 6; ++level)
        styles += "<w:style w:type=\"paragraph\" w:styleId=\"Heading" + QByteArray::number(level) + "\"><w:name w:val=\"heading "
            + QByteArray::number(level) + "\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:outlineLvl w:val=\""
            + QByteArray::number(level - 1) + "\"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>";
    styles += "</w:styles>";

    ZipPackage package;
    package.addEntry(QStringLiteral("[Content_Types].xml"),
                     "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                     "<Override PartName=\"/word/document.xml\" "
                     "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>");
    package.addEntry(QStringLiteral("_rels/.rels"),
                     "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Target=\"word/document.xml\" "
                     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\"/></Relationships>");
    package.addEntry(QStringLiteral("word/_rels/document.xml.rels"),
                     "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Target=\"styles.xml\" "
                     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\"/></Relationships>");
    package.addEntry(QStringLiteral("word/document.xml"), document);
    package.addEntry(QStringLiteral("word/styles.xml"), styles);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    package.save(&buffer);
    return buffer.data();
}

// Reads a 12 MB "word/document.xml". The peak memory counter is the whole
// process's: run this benchmark alone (--benchmark_filter=ReadLargeDocx) for
// the reader's own figure.
void BM_ReadLargeDocx(benchmark::State &state)
{
    qint64 partSize = 0;
    // The package is built once, before the loop, and is not timed.
    const QByteArray bytes = largeDocx(12 * MegaByte, &partSize);
    readEach<DocxReader>(state, bytes);
    state.counters["file_MB"] = double(bytes.size()) / MegaByte;
    state.counters["document_xml_MB"] = double(partSize) / MegaByte;
    // Throughput here is against the uncompressed XML part, not the zipped file, and no complexity
    // size is set.
    state.SetBytesProcessed(state.iterations() * partSize);
    reportPeakMemory(state);
}

// The most paragraphs a document holds: 500,000 short lines, all in one
// size or every tenth in a larger one.
QTextDocument *shortLines(bool sizes)
{
    // One cached document per argument value, indexed by the bool. Each is built on first use and
    // never freed.
    static QTextDocument *documents[2] = {};
    QTextDocument *&document = documents[sizes];
    if (!document) {
        document = new QTextDocument;
        QTextCursor cursor(document);
        QTextCharFormat large;
        large.setFontPointSize(20);
        cursor.beginEditBlock();
        for (int line = 0; line < 500000; ++line) {
            cursor.insertText(QString::fromUtf8("\xe0\xb2\x95 line"), sizes && line % 10 == 0 ? large : QTextCharFormat());
            cursor.insertBlock();
        }
        cursor.endEditBlock();
    }
    return document;
}

// The capacity check every document opened gets once it is read (its
// paragraphs counted and measured, the height its layout takes at least),
// against reading the same document from DOCX: the share of the opening it
// adds. Argument 0 is the 5 MB sample, 1 the 500,000 short lines in one
// size, 2 in two sizes (each paragraph's text is looked at then).
void BM_CapacityCheck(benchmark::State &state)
{
    // Argument 0 uses the 5 MB sample, 1 uses the one-size lines and 2 uses the lines in two
    // sizes.
    QTextDocument *document = state.range(0) == 0 ? sample(5).document.get() : shortLines(state.range(0) == 2);
    // Written before the clock starts, so only the read is timed.
    const QByteArray bytes = writeSample(Docx, document);
    QElapsedTimer clock;
    clock.start();
    {
        // The inner scope ends before readMs is taken, so destroying the read document counts
        // toward the read time.
        QTextDocument read;
        OfficeTest::read<DocxReader>(bytes, &read);
    }
    // A single read, outside the benchmark loop, so this figure is not averaged over iterations.
    const double readMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    for (auto _ : state) {
        QString reason;
        // The reason text is discarded; only the check's cost matters here.
        benchmark::DoNotOptimize(DocumentCapacity::firstExcess(document, &reason));
    }
    // The clock also spans the loop's own overhead, divided out per iteration.
    const double checkMs = clock.nsecsElapsed() / 1e6 / double(state.iterations());
    state.counters["paragraphs"] = document->blockCount();
    state.counters["check_ms"] = checkMs;
    state.counters["read_ms"] = readMs;
    // For example, a 20 ms check beside a 400 ms read gives 0.05.
    state.counters["check_per_read"] = checkMs / readMs;
}

void BM_WriteDocx(benchmark::State &state) { write(state, Docx); }
void BM_WriteOdt(benchmark::State &state) { write(state, Odt); }
void BM_WriteFlatOdt(benchmark::State &state) { write(state, FlatOdt); }
void BM_ReadDocx(benchmark::State &state) { read<DocxReader>(state, Docx); }
void BM_ReadOdt(benchmark::State &state) { read<OdtReader>(state, Odt); }
void BM_ReadFlatOdt(benchmark::State &state) { read<OdtReader>(state, FlatOdt); }

} // namespace

BENCHMARK(BM_WriteDocx)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOdt)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFlatOdt)->Arg(5)->Unit(benchmark::kMillisecond);
// The three sizes supply the points that Complexity(oN) fits to show whether reading stays linear.
BENCHMARK(BM_ReadDocx)->Arg(1)->Arg(2)->Arg(5)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargeDocx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOdt)->Arg(1)->Arg(2)->Arg(5)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapacityCheck)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFlatOdt)->Arg(1)->Arg(2)->Arg(5)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

YAVO_GUI_BENCHMARK_MAIN()
