// The editor's save path for a 100-page document in every format it writes:
// the writer of the file name's suffix into a file that is committed only
// when complete, flushed to the disk. Reports the time of one save, the
// file's size and the process's peak memory; run one format at a time
// (--benchmark_filter=docx) to see what that format's save adds to the
// memory the document itself takes ("save_extra_MB").
// Beside the time of a save, the longest time the window's event loop did
// not come round meanwhile ("longest_pause_ms"), also for the largest text
// the budget admits saved as text, 500,000 short lines saved in every
// format, and a long document of lists and tables saved in every format.

#include "editor/unicodekaeditor.h"
#include "editoridle.h"
#include "peakmemory.h"
#include "utils/utils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>

#include <map>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// 100 pages: 500 paragraphs of 80 words, Kannada and Latin, a heading every
// 25 paragraphs and a bold or italic word here and there.
UnicodeKaEditor &editor()
{
    static Utils utils;
    static UnicodeKaEditor *editor = [] {
        auto *e = new UnicodeKaEditor(&utils, 0, 0);
        const QString words[] = {QStringLiteral(u"\u0C95\u0CA8\u0CCD\u0CA8\u0CA1"), QStringLiteral("document"),
                                 QStringLiteral(u"\u0CAA\u0CA0\u0CCD\u0CAF"), QStringLiteral("text"),
                                 QStringLiteral(u"\u0CAD\u0CBE\u0CB7\u0CC6")};
        QTextCharFormat plain;
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        QTextCursor cursor(e->document());
        cursor.beginEditBlock();
        for (int paragraph = 0; paragraph < 500; ++paragraph) {
            if (paragraph > 0)
                cursor.insertBlock();
            QTextBlockFormat block;
            block.setAlignment(paragraph % 25 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            cursor.setBlockFormat(block);
            for (int w = 0; w < 80; ++w)
                cursor.insertText(words[(paragraph + w) % 5] + QLatin1Char(' '),
                                  w % 13 == 3 ? bold : w % 17 == 5 ? italic : plain);
        }
        cursor.endEditBlock();
        return e;
    }();
    return *editor;
}

// A document of one text or markup, made once, laid out by nothing but the
// editor. The saves are measured once the layout and the spell check are
// done: the pauses of their own steps are not the save's.
UnicodeKaEditor &largeEditor(const QString &text, bool markup = false)
{
    static Utils utils;
    static std::map<QString, UnicodeKaEditor *> editors;
    UnicodeKaEditor *&e = editors[text.left(64) + QString::number(text.size())];
    if (!e) {
        e = new UnicodeKaEditor(&utils, 0, 0);
        if (markup)
            e->setHtml(text);
        else
            e->setPlainText(text);
        QElapsedTimer clock;
        clock.start();
        while ((!layoutFinished(e->document()) || spellCheckBusy(e->document())) && clock.elapsed() < 120000)
            QCoreApplication::processEvents();
    }
    return *e;
}

void measureSaves(benchmark::State &state, UnicodeKaEditor &e, const char *suffix)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.") + QLatin1String(suffix));
    e.setFileName(path);
    const double before = peakMegabytes();
    double longestPause = 0;
    for (auto _ : state) {
        e.document()->setModified(true);
        PauseMeter pauses;
        if (!e.saveFile())
            state.SkipWithError("the save failed");
        longestPause = std::max(longestPause, pauses.longestMs());
    }
    state.counters["longest_pause_ms"] = longestPause;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["save_extra_MB"] = peakMegabytes() - before;
    reportPeakMemory(state);
}

void BM_EditorSave(benchmark::State &state, const char *suffix)
{
    measureSaves(state, editor(), suffix);
}

void BM_LargestTextSave(benchmark::State &state)
{
    const QString line = QStringLiteral(u"\u0C95\u0CA8\u0CCD\u0CA8\u0CA1 \u0CAA\u0CA0\u0CCD\u0CAF text ").repeated(12);
    QString text;
    // 64 MB in UTF-8, Kannada taking three bytes a letter.
    while (text.size() < 24 * 1024 * 1024)
        text += line + QLatin1Char('\n');
    measureSaves(state, largeEditor(text), "txt");
}

void BM_ManyLinesSave(benchmark::State &state, const char *suffix)
{
    measureSaves(state, largeEditor(QStringLiteral("ka\n").repeated(500000)), suffix);
}

// 2,500 times a numbered list of 20 items, bullets nested in its last one,
// and a table of 4 rows and 3 columns, one of its cells of two paragraphs:
// 60,000 paragraphs, the lists and tables copied and written with the text.
void BM_StructuredSave(benchmark::State &state, const char *suffix)
{
    QString html;
    for (int part = 0; part < 2500; ++part) {
        html += QStringLiteral("<h2>Part %1</h2><ol>").arg(part);
        for (int item = 0; item < 20; ++item)
            html += QStringLiteral(u"<li>\u0C95\u0CA8\u0CCD\u0CA8\u0CA1 item %1</li>").arg(item);
        html += QStringLiteral("<li>last<ul><li>a</li><li><b>b</b></li></ul></li></ol><table border=1>");
        for (int row = 0; row < 4; ++row)
            html += QStringLiteral("<tr><td>%1</td><td><p>one</p><p><i>two</i></p></td><td>x</td></tr>").arg(row);
        html += QStringLiteral("</table>");
    }
    measureSaves(state, largeEditor(html, true), suffix);
}

} // namespace

BENCHMARK(BM_LargestTextSave)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ManyLinesSave, txt, "txt")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ManyLinesSave, html, "html")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ManyLinesSave, rtf, "rtf")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ManyLinesSave, docx, "docx")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ManyLinesSave, odt, "odt")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_StructuredSave, txt, "txt")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_StructuredSave, html, "html")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_StructuredSave, rtf, "rtf")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_StructuredSave, docx, "docx")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_StructuredSave, odt, "odt")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_EditorSave, txt, "txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorSave, html, "html")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorSave, rtf, "rtf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorSave, docx, "docx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorSave, odt, "odt")->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The document is made before any save is measured.
    editor();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
