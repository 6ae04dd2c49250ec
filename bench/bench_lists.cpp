// What long lists cost: importing the markup of a list of N items, giving
// N paragraphs a list style (Select All, Format > Bullets), pasting a list
// into the editor, and copying a document to print it. Qt's own lists look
// at every item for each item added (the "qt lists" rows, and every row
// with Qt's private classes refused, whose lists are cut at a few hundred
// items); the editor's documents add an item in a few steps.
#include "editor/unicodekaeditor.h"
#include "formats/htmlmarkup.h"
#include "formats/listdocument.h"
#include "utils/utils.h"

#include "guibenchmarkmain.h"

#include <QApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString listHtml(int items)
{
    QString html = QStringLiteral("<ol>");
    for (int i = 1; i <= items; ++i)
        html += QStringLiteral("<li>item %1</li>").arg(i);
    return html + QStringLiteral("</ol>");
}

QString lines(int count)
{
    QStringList text;
    for (int i = 1; i <= count; ++i)
        text << QStringLiteral("line %1").arg(i);
    return text.join(QLatin1Char('\n'));
}

// The way the lists are made, the benchmark's second argument.
enum Lists { QtLists, QtPrivateRefused, Incremental };

// Qt's private classes refused for the benchmark's time.
class PrivateRefusal
{
public:
    explicit PrivateRefusal(bool refuse)
        : m_refuse(refuse)
    {
        if (m_refuse)
            qputenv("YAVO_QT_PUBLIC_ONLY", "1");
    }
    ~PrivateRefusal()
    {
        if (m_refuse)
            qunsetenv("YAVO_QT_PUBLIC_ONLY");
    }

private:
    const bool m_refuse;
};

std::unique_ptr<QTextDocument> documentFor(Lists lists)
{
    if (lists == QtLists)
        return std::make_unique<QTextDocument>();
    return std::make_unique<ListDocument>();
}

void BM_ImportList(benchmark::State &state)
{
    const auto lists = Lists(state.range(1));
    const PrivateRefusal refusal(lists == QtPrivateRefused);
    const QString html = listHtml(int(state.range(0)));
    for (auto _ : state) {
        const auto document = documentFor(lists);
        QTextCursor cursor(document.get());
        if (lists == QtLists)
            cursor.insertHtml(html);
        else
            HtmlMarkup(html).insert(cursor);
        benchmark::DoNotOptimize(document->blockCount());
    }
}
BENCHMARK(BM_ImportList)
        ->ArgNames({"items", "lists"})
        ->Args({5000, QtLists})
        ->Args({10000, QtLists})
        ->Args({20000, QtPrivateRefused})
        ->Args({20000, Incremental})
        ->Args({100000, Incremental})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

void BM_ListStyleOnLines(benchmark::State &state)
{
    const auto lists = Lists(state.range(1));
    const PrivateRefusal refusal(lists == QtPrivateRefused);
    const QString text = lines(int(state.range(0)));
    Utils utils;
    for (auto _ : state) {
        state.PauseTiming();
        UnicodeKaEditor editor(&utils, 9, 0);
        // The editor's documents before theirs were made incremental, and
        // the list style made one list of the selection.
        if (lists == QtLists)
            editor.setDocument(new QTextDocument(&editor));
        editor.setPlainText(text);
        editor.selectAll();
        state.ResumeTiming();
        if (lists == QtLists) {
            QTextListFormat format;
            format.setStyle(QTextListFormat::ListDisc);
            editor.textCursor().createList(format);
        } else {
            editor.slotTextStyle(1);
        }
        editor.document()->undo();
        benchmark::DoNotOptimize(editor.document()->blockCount());
    }
}
BENCHMARK(BM_ListStyleOnLines)
        ->ArgNames({"lines", "lists"})
        ->Args({5000, QtLists})
        ->Args({10000, QtLists})
        ->Args({20000, QtLists})
        ->Args({20000, QtPrivateRefused})
        ->Args({20000, Incremental})
        ->Args({100000, Incremental})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

struct Paster : UnicodeKaEditor
{
    using UnicodeKaEditor::UnicodeKaEditor;
    using UnicodeKaEditor::insertFromMimeData;
};

void BM_PasteListIntoEditor(benchmark::State &state)
{
    const PrivateRefusal refusal(Lists(state.range(1)) == QtPrivateRefused);
    QMimeData data;
    data.setHtml(listHtml(int(state.range(0))));
    Utils utils;
    for (auto _ : state) {
        state.PauseTiming();
        Paster editor(&utils, 9, 0);
        state.ResumeTiming();
        editor.insertFromMimeData(&data);
        benchmark::DoNotOptimize(editor.document()->blockCount());
    }
}
BENCHMARK(BM_PasteListIntoEditor)
        ->ArgNames({"items", "lists"})
        ->Args({20000, QtPrivateRefused})
        ->Args({20000, Incremental})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

// The copy a document is printed from: Qt's clone makes its lists Qt's own.
void BM_CopyToPrint(benchmark::State &state)
{
    const bool clone = state.range(1) == QtLists;
    ListDocument document;
    QTextCursor cursor(&document);
    HtmlMarkup(listHtml(int(state.range(0)))).insert(cursor);
    for (auto _ : state) {
        const std::unique_ptr<QTextDocument> copy(clone ? document.clone() : ListDocument::copyOf(&document));
        benchmark::DoNotOptimize(copy->blockCount());
    }
}
BENCHMARK(BM_CopyToPrint)
        ->ArgNames({"items", "lists"})
        ->Args({5000, QtLists})
        ->Args({10000, QtLists})
        ->Args({20000, Incremental})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

} // namespace

YAVO_BENCHMARK_MAIN_WITH(QApplication)
