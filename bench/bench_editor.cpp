// Typing into the document editor at a realistic size: a 100-page Kannada
// document with spell check as you type on, against a 200,000-word list.
// What one key costs while a 2,000-word text is typed key by key with the
// Phonetic layout (the key handler, the composition, the spell check of the
// paragraph and the repaint), and what a full rehighlight of the document
// costs. What the longest pause is for a key typed right after Ctrl+End in
// 10 MB still being laid out, beside a plain QTextEdit. What a paste of a
// large text copied from an editor of the same kind costs, beside a plain
// QTextEdit, and the longest pause of a plain-text paste of 1.7 million
// lines (cut to what a document holds), beside a plain QTextEdit.
#include "editoridle.h"
#include "kannadawords.h"
#include "peakmemory.h"

#include "core/indictransliterator.h"
#include "editor/highlighter.h"
#include "editor/unicodekaeditor.h"
#include "utils/utils.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int listWords = 200000;
constexpr int documentWords = 100 * 400;   // a hundred pages
constexpr int paragraphWords = 80;
constexpr int typedWords = 2000;

using Word = KannadaWord;

class Data
{
public:
    Data()
        : words(generateKannadaWords(listWords, 7))
    {
        // "usr.dct" is read from the current folder: an empty one here.
        QDir::setCurrent(m_current.path());
        QStringList list;
        list.reserve(words.size());
        for (const Word &word : words)
            list << word.text;
        utils.loadUserDictionary();
        utils.addWords(list);
        utils.isMisspelled(QStringLiteral(u"\u0C95"));   // the index is built here, not timed

        // The document: known words, one in twenty misspelled.
        std::mt19937 random(11);
        std::uniform_int_distribution<int> pick(0, words.size() - 1);
        QStringList paragraphs;
        QStringList paragraph;
        for (int i = 0; i < documentWords; ++i) {
            QString word = words.at(pick(random)).text;
            if (i % 20 == 0)
                word += QChar(0x0CCD);
            paragraph << word;
            if (paragraph.size() == paragraphWords) {
                paragraphs << paragraph.join(QLatin1Char(' '));
                paragraph.clear();
            }
        }
        document = paragraphs.join(QLatin1Char('\n'));

        // Typed in paragraphs as long as the document's.
        for (int i = 1; i <= typedWords; ++i) {
            const Word &word = words.at(pick(random));
            const QChar end = QLatin1Char(i % paragraphWords ? ' ' : '\r');
            typed += word.keys + end;
            typedText += word.text + end;
        }
    }

    QList<Word> words;
    Utils utils;
    QString document;
    QString typed;
    QString typedText;   // what the keys make, for a plain editor to type

private:
    QTemporaryDir m_current;
};

Data *data = nullptr;

// An editor as the word processor shows one, holding the document, with
// the cursor at the end of a paragraph in the middle.
template <class Editor>
struct LoadedEditor
{
    template <class... Args>
    explicit LoadedEditor(Args... args)
        : editor(args...)
    {
        editor.resize(900, 1000);
        editor.show();
        load();
    }

    // inMiddle: the cursor before a word in the middle of the paragraph,
    // where the underlines after it move with every key.
    void load(bool inMiddle = false)
    {
        editor.setPlainText(data->document);
        // The layout of the pages out of view is finished in the background
        // after a load; have it done before typing starts.
        editor.document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
        // Spell check switched on checks the document from the event loop:
        // that is done before typing starts.
        const auto *highlighter = editor.document()->template findChild<Highlighter *>();
        const auto *slices = highlighter ? highlighter->template findChild<QTimer *>() : nullptr;
        while (slices && slices->isActive())
            QCoreApplication::processEvents();
        QTextCursor cursor(editor.document()->findBlockByNumber(editor.document()->blockCount() / 2));
        cursor.movePosition(QTextCursor::EndOfBlock);
        if (inMiddle) {
            cursor.setPosition(cursor.block().position() + cursor.block().length() / 2);
            cursor.movePosition(QTextCursor::StartOfWord);
        }
        editor.setTextCursor(cursor);
        QCoreApplication::processEvents();
    }

    Editor editor;
};

Qt::Key keyFor(QChar c)
{
    if (c == QLatin1Char(' '))
        return Qt::Key_Space;
    if (c == QLatin1Char('\r'))
        return Qt::Key_Return;
    if (c.unicode() > 0x7F)
        return Qt::Key_unknown;
    return Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
}

// Types the text key by key, as the event loop delivers keys, with the
// repaint between two keys.
void typeKeys(QWidget *editor, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, keyFor(c), Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, keyFor(c), Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &release);
        QCoreApplication::processEvents();
    }
}

// Types the text into the loaded editor once per iteration, the document
// loaded afresh between iterations (not timed), and reports the time per
// typed unit under the given name.
template <class Editor>
void typeIntoLoaded(benchmark::State &state, LoadedEditor<Editor> &loaded, const QString &text,
                    const char *unit, bool inMiddle = false)
{
    loaded.load(inMiddle);
    for (auto _ : state) {
        typeKeys(&loaded.editor, text);
        state.PauseTiming();
        loaded.load(inMiddle);
        state.ResumeTiming();
    }
    state.counters[unit] = text.size();
    state.counters[std::string("time_per_") + unit] = benchmark::Counter(
            double(text.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    reportPeakMemory(state);
}

// Arguments: spell check as you type on (1) or off (0), for its share; the
// typing at the end of a paragraph (0) or in its middle (1), in front of
// the paragraph's underlined words.
void BM_TypeKeyByKey(benchmark::State &state)
{
    LoadedEditor<UnicodeKaEditor> loaded(&data->utils, 0, 0);
    loaded.editor.setSpellCheckAsYouType(state.range(0) != 0);
    typeIntoLoaded(state, loaded, data->typed, "key", state.range(1) != 0);
}
BENCHMARK(BM_TypeKeyByKey)->ArgNames({"spellcheck", "middle"})
        ->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1})
        ->Unit(benchmark::kMillisecond)->Iterations(1);

// The same text typed as Kannada characters into a plain QTextEdit holding
// the same document: what Qt's own layout and repaint cost per character,
// which every key of the editor pays too.
void BM_PlainTextEditBaseline(benchmark::State &state)
{
    LoadedEditor<QTextEdit> loaded;
    typeIntoLoaded(state, loaded, data->typedText, "character");
}
BENCHMARK(BM_PlainTextEditBaseline)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FullRehighlight(benchmark::State &state)
{
    LoadedEditor<UnicodeKaEditor> loaded(&data->utils, 0, 0);
    for (auto _ : state)
        loaded.editor.setSpellCheckAsYouType(true);
    state.counters["paragraphs"] = loaded.editor.document()->blockCount();
    reportPeakMemory(state);
}
BENCHMARK(BM_FullRehighlight)->Unit(benchmark::kMillisecond);

// Some 10 MB of the document's Kannada text, as UTF-8.
QString tenMegabytes()
{
    QStringList copies;
    for (int size = 0; size < 10 * 1024 * 1024; size += 3 * data->document.size())
        copies << data->document;
    return copies.join(QLatin1Char('\n'));
}

// Sends a key to the editor and answers how long the editor held the
// window for it.
qint64 keyPause(QWidget *editor, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
{
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(editor, &release);
    return clock.nsecsElapsed();
}

// Ctrl+End in some 10 MB right after they are put in, while the layout is
// still in progress, and a key typed there: the longer of the two pauses.
template <class Editor>
void keyAfterCtrlEnd(benchmark::State &state, Editor &editor)
{
    editor.resize(900, 1000);
    editor.show();
    const QString text = tenMegabytes();
    qint64 longestKey = 0;
    for (auto _ : state) {
        editor.setPlainText(text);
        QCoreApplication::processEvents();
        const qint64 end = keyPause(&editor, Qt::Key_End, Qt::ControlModifier);
        const qint64 key = keyPause(&editor, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        longestKey = qMax(longestKey, key);
        state.SetIterationTime(double(qMax(end, key)) / 1e9);
    }
    state.counters["key_ms"] = double(longestKey) / 1e6;
    state.counters["characters"] = text.size();
}

// Argument: the editor (0) or a plain QTextEdit, the floor (1), which lays
// out all of the text at Ctrl+End.
void BM_KeyAfterCtrlEndIn10Mb(benchmark::State &state)
{
    if (state.range(0) == 0) {
        UnicodeKaEditor editor(&data->utils, 0, 0);
        keyAfterCtrlEnd(state, editor);
    } else {
        QTextEdit editor;
        keyAfterCtrlEnd(state, editor);
    }
}
BENCHMARK(BM_KeyAfterCtrlEndIn10Mb)->ArgName("floor")->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)
        ->Unit(benchmark::kMillisecond);

// Some 7.7 MB in 220,000 short lines: a large text file copied whole and
// pasted into an empty document, as a user does with Ctrl+A, Ctrl+C and
// Ctrl+V into a new tab.
QString shortLines()
{
    const QStringList words = data->document.split(QLatin1Char(' '));
    QStringList lines;
    lines.reserve(220000);
    for (int i = 0; lines.size() < 220000; i += 3)
        lines << QStringList(words.mid(i % (words.size() - 3), 3)).join(QLatin1Char(' '));
    return lines.join(QLatin1Char('\n'));
}

// Pastes the text into an empty, shown editor and reports how long the
// paste held the window, the event loop turned once after it.
template <class Editor>
void pasteInto(benchmark::State &state, Editor &editor, Editor &source)
{
    editor.resize(900, 1000);
    editor.show();
    // Copied from an editor of the same kind, as rich text.
    source.setPlainText(shortLines());
    source.selectAll();
    QElapsedTimer copying;
    copying.start();
    source.copy();
    state.counters["copy_ms"] = double(copying.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        editor.clear();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        editor.paste();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["paragraphs"] = editor.document()->blockCount();
    reportPeakMemory(state);
}

// Argument: the editor (0) or a plain QTextEdit, the floor (1).
void BM_PasteShortLinesBesideTheFloor(benchmark::State &state)
{
    if (state.range(0) == 0) {
        UnicodeKaEditor editor(&data->utils, 0, 0);
        UnicodeKaEditor source(&data->utils, 0, 0);
        pasteInto(state, editor, source);
    } else {
        QTextEdit editor;
        QTextEdit source;
        pasteInto(state, editor, source);
    }
}
BENCHMARK(BM_PasteShortLinesBesideTheFloor)->ArgName("floor")->Arg(0)->Arg(1)->UseManualTime()->Iterations(2)
        ->Unit(benchmark::kMillisecond);

// 1.7 million short lines of Kannada words, as a text file copied whole:
// a document holds the first 500,000.
QString millionsOfLines()
{
    QStringList lines;
    lines.reserve(1700000);
    for (int i = 0; lines.size() < 1700000; ++i)
        lines << data->words.at(i % data->words.size()).text;
    return lines.join(QLatin1Char('\n'));
}

struct PasteCost
{
    double returnedMs = 0;     // until the paste gave the event loop back
    double settledMs = 0;      // until the text was laid out and checked
    double longestPauseMs = 0; // the longest the event loop was held meanwhile
    int paragraphs = 0;
};

// Puts the text on the clipboard as plain text and pastes it into the
// shown, empty editor, answering what it says; the editor's cost until it
// is laid out and spell checked.
template <class Editor>
PasteCost pastePlainText(Editor &editor, const QString &text)
{
    editor.resize(900, 1000);
    editor.show();
    auto *mime = new QMimeData;
    mime->setText(text);
    QApplication::clipboard()->setMimeData(mime);
    QCoreApplication::processEvents();
    ModalAnswerer answerer;
    answerer.expectMessageBox(QString(), QString(), QMessageBox::Ok);
    PasteCost cost;
    PauseMeter meter;
    QElapsedTimer clock;
    clock.start();
    editor.paste();
    cost.returnedMs = clock.nsecsElapsed() / 1e6;
    while ((!layoutFinished(editor.document()) || spellCheckBusy(editor.document())) && clock.elapsed() < 120000)
        QCoreApplication::processEvents();
    cost.settledMs = clock.nsecsElapsed() / 1e6;
    cost.longestPauseMs = meter.longestMs();
    cost.paragraphs = editor.document()->blockCount();
    return cost;
}

// A plain-text paste of 1.7 million lines into an empty editor, which takes
// the first 500,000 with a message; beside the floor: a plain QTextEdit
// pasting the first 150,000 of them in the same run (Qt's own layout never
// gets to the end of many more). Reports how long each paste held the
// window before it returned, until it was laid out (and checked), the
// longest pause of the event loop, and their ratios.
void BM_LongPlainPasteBesideTheFloor(benchmark::State &state)
{
    const QString text = millionsOfLines();
    PasteCost pasted;
    PasteCost floor;
    for (auto _ : state) {
        {
            UnicodeKaEditor editor(&data->utils, 9, 0);
            pasted = pastePlainText(editor, text);
        }
        QTextEdit plain;
        floor = pastePlainText(plain, QStringList(text.split(QLatin1Char('\n')).mid(0, 150000)).join(QLatin1Char('\n')));
        state.SetIterationTime(pasted.settledMs / 1e3);
    }
    const auto report = [&state](const std::string &prefix, const PasteCost &cost) {
        state.counters[prefix + "returned_ms"] = cost.returnedMs;
        state.counters[prefix + "settled_ms"] = cost.settledMs;
        state.counters[prefix + "longest_pause_ms"] = cost.longestPauseMs;
        state.counters[prefix + "paragraphs"] = cost.paragraphs;
    };
    report("", pasted);
    report("floor_", floor);
    state.counters["longest_pause_over_floor"] = pasted.longestPauseMs / floor.longestPauseMs;
    state.counters["settled_over_floor"] = pasted.settledMs / floor.settledMs;
}
BENCHMARK(BM_LongPlainPasteBesideTheFloor)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Data built;
    data = &built;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    data = nullptr;
    return 0;
}
