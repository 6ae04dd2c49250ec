#include "editor/highlighter.h"
#include "editor/private/inplacelayout_p.h"
#include "editor/suggestions.h"
#include "editor/unicodekaeditor.h"

#include "utils/utils.h"

#include "dictfixture.h"
#include "kannadaletters.h"
#include "spellunderlines.h"
#include "widenedlines.h"
#include "testmain.h"

#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

class TestHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void underlinesUnknownWords_data();
    void underlinesUnknownWords();
    void everyWordIsUnknownBeforeTheListIsLoaded();
    void eachScriptIsCheckedWithItsOwnWords();
    void latinWordsInAKannadaDocumentAreNotUnderlined();
    void switchingOffRemovesEveryUnderline();
    void anAddedWordLosesItsUnderline();
    void editsKeepTheUnderlinesRight_data();
    void editsKeepTheUnderlinesRight();
    void theWordBeingTypedWaitsForItsUnderline();
    void wholeDocumentIsCheckedInSlicesViewFirst_data();
    void wholeDocumentIsCheckedInSlicesViewFirst();
    void longEditsAreCheckedInSlicesViewFirst_data();
    void longEditsAreCheckedInSlicesViewFirst();
    void adoptedDocumentIsLaidOutOnceWithItsUnderlines_data();
    void adoptedDocumentIsLaidOutOnceWithItsUnderlines();
    void wholeDocumentCheckLaysOutEachParagraphOnce_data();
    void wholeDocumentCheckLaysOutEachParagraphOnce();
    void textWhoseUnderlinesWidenItsLinesIsLaidOutOnce();
    void farTextIsCheckedBeforeTheViewShowsIt_data();
    void farTextIsCheckedBeforeTheViewShowsIt();
    void anEmptiedParagraphKeepsItsLine_data();
    void anEmptiedParagraphKeepsItsLine();
    void doubleClickHandsOverTheSuggestionOnce();
};

namespace {

// The tests' words are written in Latin letters and checked as Kannada ones
// (Latin words are never misspelled: no English word list is shipped).
QString kn(const QString &latin)
{
    return kannadaLetters(latin);
}

const QString ok = kn(QStringLiteral("ok"));

// A dictionary database of the words of a sentence.
DictContent dictionaryOf(const QString &languageName, const QString &sentence)
{
    DictContent content;
    content.languageName = languageName;
    content.wordsText = QString(sentence).replace(QLatin1Char(' '), QLatin1Char('\n'));
    return content;
}

struct CheckedDocument
{
    explicit CheckedDocument(const QStringList &known, bool loaded = true)
    {
        // A document tells of its changes only once it has a layout, which
        // an editor would give it.
        document.documentLayout();
        if (loaded) {
            utils.loadUserDictionary();
            utils.addWords(kannadaLetters(known));
        }
    }

    void setText(const QString &latin) { document.setPlainText(kn(latin)); }

    Utils utils;
    QTextDocument document;
    Highlighter highlighter{&utils, &document};
};

// A small shown editor for a document of as many paragraphs, each with two
// unknown words.
struct LongDocumentEditor
{
    explicit LongDocumentEditor(int count = 800)
    {
        utils.loadUserDictionary();
        utils.addWords({ok});
        editor.resize(300, 200);
        editor.show();
        for (int i = 0; i < count; ++i)
            paragraphs << kn(QStringLiteral("ok bad%1 ok worse%1 ok")).arg(i);
    }

    Utils utils;
    UnicodeKaEditor editor{&utils, 9, 0};
    QStringList paragraphs;
};

// Looks, before every event while it filters them and whenever asked, at
// the paragraphs of a document laid out since it last looked, in order:
// each must be laid out with its underlines, or it is laid out again once
// it gets them. Every word but ok is unknown.
class LayoutWatcher : public QObject
{
public:
    explicit LayoutWatcher(QTextDocument *document) : m_block(document->begin()) { }

    void look()
    {
        for (; m_block.isValid() && m_block.layout()->lineCount() > 0; m_block = m_block.next()) {
            QStringList unknown;
            const QStringList words = m_block.text().split(QLatin1Char(' '));
            int at = m_block.position();
            for (const QString &word : words) {
                if (word != ok && word.size() > 1)
                    unknown << QStringLiteral("%1+%2").arg(at).arg(word.size());
                at += word.size() + 1;
            }
            if (spellUnderlines(m_block) != unknown)
                bare << m_block.blockNumber();
        }
    }
    QTextBlock next() const { return m_block; }

    QList<int> bare;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        look();
        return false;
    }

private:
    QTextBlock m_block;
};

// Counts, before every event while it filters them, how many times each
// paragraph of a document has been laid out: it nudges the first line of a
// paragraph it has seen laid out by a 64th of a pixel, which any new layout
// of the paragraph puts back.
class LayoutCounter : public QObject
{
public:
    explicit LayoutCounter(QTextDocument *document)
        : m_document(document), m_counts(document->blockCount()), m_nudged(document->blockCount(), -1)
    {
    }

    void look()
    {
        int number = 0;
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next(), ++number) {
            if (block.layout()->lineCount() == 0)
                continue;
            QTextLine line = block.layout()->lineAt(0);
            if (line.y() == m_nudged[number])
                continue;
            ++m_counts[number];
            m_nudged[number] = line.y() + 1.0 / 64;
            line.setPosition(QPointF(line.x(), m_nudged[number]));
        }
    }
    int most() const { return *std::max_element(m_counts.cbegin(), m_counts.cend()); }
    int mostAt() const { return int(std::max_element(m_counts.cbegin(), m_counts.cend()) - m_counts.cbegin()); }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        look();
        return false;
    }

private:
    QTextDocument *m_document;
    QVector<int> m_counts;
    // The first line's place as nudged, for each paragraph.
    QVector<qreal> m_nudged;
};

// The underlines every word but ok of a paragraph should have.
QStringList unknownWords(const QTextBlock &block)
{
    QStringList unknown;
    int at = block.position();
    for (const QString &word : block.text().split(QLatin1Char(' '))) {
        if (word != ok && word.size() > 1)
            unknown << QStringLiteral("%1+%2").arg(at).arg(word.size());
        at += word.size() + 1;
    }
    return unknown;
}

// Looks, when an editor's view is painted, at the paragraphs it shows:
// each must have the underlines a check gives it then, or none where spell
// check is off.
class PaintWatcher : public QObject
{
public:
    // It looks as the view is painted: after the spell check's own look at
    // the view, which filters the view's events too, and as the one
    // installed last would look before.
    explicit PaintWatcher(UnicodeKaEditor *editor) : m_editor(editor)
    {
        auto *highlighter = editor->document()->findChild<Highlighter *>();
        editor->viewport()->removeEventFilter(highlighter);
        editor->viewport()->installEventFilter(this);
        editor->viewport()->installEventFilter(highlighter);
    }

    int paints = 0;
    QStringList wrong;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints;
        const QTextDocument *doc = m_editor->document();
        const qreal top = m_editor->verticalScrollBar()->value();
        const qreal bottom = top + m_editor->viewport()->height();
        const QTextBlock first = m_editor->cursorForPosition(QPoint(0, 0)).block();
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            const QRectF rect = doc->documentLayout()->blockBoundingRect(block);
            if (rect.top() > bottom)
                break;
            const QStringList expected = m_editor->spellCheckAsYouType() ? unknownWords(block) : QStringList();
            if (rect.bottom() >= top && spellUnderlines(block) != expected)
                wrong << QStringLiteral("paragraph %1: %2 / %3")
                                 .arg(block.blockNumber())
                                 .arg(spellUnderlines(block).join(' '), expected.join(' '));
        }
        return false;
    }

private:
    UnicodeKaEditor *m_editor;
};

// The first unknown word of every paragraph becomes a shorter one, in one
// step (as Replace All does): the underlines after it move.
void shortenFirstUnknownWords(QTextDocument *document)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor word(block);
        word.setPosition(block.position() + 3);
        word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        word.insertText(kn(QStringLiteral("no")));
    }
    cursor.endEditBlock();
}

// The first entry where two lists differ, as "this / that".
QString firstDifference(const QStringList &a, const QStringList &b)
{
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            return a.value(i) + QStringLiteral(" / ") + b.value(i);
    }
    return QString();
}

} // namespace

void TestHighlighter::underlinesUnknownWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("expected");

    const QString kannada = QStringLiteral(u"\u0C95\u0CC0\u0CB2\u0CC1");
    QTest::newRow("unknown word") << "good bad" << QStringList{"good"} << QStringList{"5+3"};
    QTest::newRow("one-character words never") << "a b cc" << QStringList() << QStringList{"4+2"};
    QTest::newRow("words after a backslash never") << "\\bad ok x\\bad" << QStringList{"ok"} << QStringList();
    QTest::newRow("comma-joined words are one") << "good,bad" << QStringList{"good", "bad"}
                                                << QStringList{"0+8"};
    QTest::newRow("comma-joined word known") << "good,bad" << QStringList{"good,bad"} << QStringList();
    // "\b,bad\b" needs a word character before the comma.
    QTest::newRow("a leading comma after a space") << "ok ,bad" << QStringList{"ok"} << QStringList();
    QTest::newRow("a leading comma after a word") << "ab ok,bad ,bad" << QStringList{"ab", "ok,bad"}
                                                  << QStringList{"5+4"};
    QTest::newRow("a caret is never found") << "ab^cd" << QStringList() << QStringList();
    QTest::newRow("every place of a word") << "bad ok bad" << QStringList{"ok"}
                                           << QStringList{"0+3", "7+3"};
    QTest::newRow("whole words only") << "bad badly" << QStringList{"badly"} << QStringList{"0+3"};
    QTest::newRow("white space kept") << "  bad \t  ok" << QStringList{"ok"} << QStringList{"2+3"};
    QTest::newRow("marks belong to the word") << kannada + " ok" << QStringList{"ok"} << QStringList{"0+4"};
    QTest::newRow("second paragraph") << "ok\nok bad" << QStringList{"ok"} << QStringList{"6+3"};
}

void TestHighlighter::underlinesUnknownWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, known);
    QFETCH(QStringList, expected);

    CheckedDocument checked(known);
    checked.setText(text);
    QCOMPARE(spellUnderlines(checked.document), expected);
}

void TestHighlighter::everyWordIsUnknownBeforeTheListIsLoaded()
{
    CheckedDocument checked(QStringList(), false);
    checked.setText(QStringLiteral("good a bad"));
    QCOMPARE(spellUnderlines(checked.document), (QStringList{"0+4", "7+3"}));
}

void TestHighlighter::eachScriptIsCheckedWithItsOwnWords()
{
    // A Telugu and a Hindi sentence of known words, each with one
    // misspelling, beside Kannada and a year.
    const QString telugu = QStringLiteral(u"\u0C28\u0C47\u0C28\u0C41 \u0C07\u0C02\u0C1F\u0C3F\u0C15\u0C3F "
                                          u"\u0C35\u0C46\u0C33\u0C4D\u0C24\u0C3E\u0C28\u0C41");
    const QString teluguMisspelled = QStringLiteral(u"\u0C35\u0C46\u0C33\u0C24\u0C3E\u0C28\u0C41");
    const QString hindi = QStringLiteral(u"\u092E\u0948\u0902 \u0918\u0930 \u091C\u093E\u0924\u093E "
                                         u"\u0939\u0942\u0901");
    const QString hindiMisspelled = QStringLiteral(u"\u091C\u0924\u093E");
    const QString kannada = QStringLiteral(u"\u0CA8\u0CBE\u0CA8\u0CC1");
    AppDictFolder dct;
    QVERIFY(DictFixture::writeDatabase(dct.filePath("kn.db"), dictionaryOf("Kannada", kannada)));
    QVERIFY(DictFixture::writeDatabase(dct.filePath("te.db"), dictionaryOf("Telugu", telugu)));
    QVERIFY(DictFixture::writeDatabase(dct.filePath("hi.db"), dictionaryOf("Hindi", hindi)));

    CheckedDocument checked(QStringList(), false);
    checked.utils.completer();
    // The wrong word stands in for the last of the sentence.
    const QString teluguLine = telugu.left(telugu.lastIndexOf(QLatin1Char(' ')) + 1) + teluguMisspelled + ' ' + telugu;
    const QString hindiLine = hindi + ' ' + hindiMisspelled + QStringLiteral(u" \u0964");
    const QString otherLine = kannada + QStringLiteral(" 1999. ") + kannada + kannada;
    checked.document.setPlainText(teluguLine + '\n' + hindiLine + '\n' + otherLine);
    const int hindiStart = teluguLine.size() + 1;
    const int otherStart = hindiStart + hindiLine.size() + 1;
    QCOMPARE(spellUnderlines(checked.document),
             (QStringList{QStringLiteral("%1+%2").arg(teluguLine.indexOf(teluguMisspelled)).arg(teluguMisspelled.size()),
                          QStringLiteral("%1+%2").arg(hindiStart + hindi.size() + 1).arg(hindiMisspelled.size()),
                          QStringLiteral("%1+%2").arg(otherLine.lastIndexOf(' ') + otherStart + 1).arg(2 * kannada.size())}));
}

// Latin has nothing to tell a misspelling by: no English word list is
// shipped.
void TestHighlighter::latinWordsInAKannadaDocumentAreNotUnderlined()
{
    CheckedDocument checked({QStringLiteral("ok")});
    checked.document.setPlainText(kn(QStringLiteral("ok bad")) + QStringLiteral(" Yavo ") + kn(QStringLiteral("worse"))
                                  + QStringLiteral(" software."));
    QCOMPARE(spellUnderlines(checked.document), (QStringList{"3+3", "12+5"}));
}

void TestHighlighter::switchingOffRemovesEveryUnderline()
{
    CheckedDocument checked({QStringLiteral("ok")});
    checked.setText(QStringLiteral("bad ok\nworse"));
    checked.highlighter.setEnabled(false);
    checked.highlighter.rehighlight();
    QCOMPARE(spellUnderlines(checked.document), QStringList());
    checked.highlighter.setEnabled(true);
    checked.highlighter.rehighlight();
    QCOMPARE(spellUnderlines(checked.document), (QStringList{"0+3", "7+5"}));
}

void TestHighlighter::anAddedWordLosesItsUnderline()
{
    CheckedDocument checked({QStringLiteral("ok")});
    checked.setText(QStringLiteral("bad ok"));
    checked.utils.addWord(kn(QStringLiteral("bad")));
    checked.highlighter.rehighlightBlock(checked.document.firstBlock());
    QCOMPARE(spellUnderlines(checked.document), QStringList());
}

void TestHighlighter::editsKeepTheUnderlinesRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a word typed at a paragraph's end") << "ok\nbad" << 2 << 0 << " bad"
                                                       << QStringList{"3+3", "7+3"};
    QTest::newRow("a word made known by a letter") << "ok okk" << 5 << 1 << "" << QStringList();
    QTest::newRow("paragraphs joined") << "ok bad\nworse" << 6 << 1 << "" << QStringList{"3+8"};
    QTest::newRow("paragraphs pasted") << "ok" << 2 << 0 << "\nbad\nok bad" << QStringList{"3+3", "10+3"};
    QTest::newRow("a word inside another") << "ok" << 2 << 0 << " ab,cd cd"
                                           << QStringList{"3+5", "9+2"};
}

// An edit underlines the paragraphs it changed, and only the underlines of
// those change.
void TestHighlighter::editsKeepTheUnderlinesRight()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(QStringList, expected);

    CheckedDocument checked({QStringLiteral("ok")});
    checked.setText(text);
    QTextCursor cursor(&checked.document);
    cursor.setPosition(position);
    cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
    cursor.insertText(kn(inserted));
    QCOMPARE(spellUnderlines(checked.document), expected);
}

// A misspelled word is underlined once the text cursor leaves its end, or
// an edit elsewhere in its paragraph comes.
void TestHighlighter::theWordBeingTypedWaitsForItsUnderline()
{
    Utils utils;
    utils.loadUserDictionary();
    utils.addWords({ok});
    UnicodeKaEditor editor(&utils, 9, 0);
    QTextDocument &document = *editor.document();

    editor.insertPlainText(kn(QStringLiteral("ok bad")));
    QCOMPARE(spellUnderlines(document), QStringList());
    editor.insertPlainText(QStringLiteral(" "));
    QCOMPARE(spellUnderlines(document), QStringList{"3+3"});
    editor.insertPlainText(kn(QStringLiteral("worse")));
    QCOMPARE(spellUnderlines(document), QStringList{"3+3"});
    editor.moveCursor(QTextCursor::Left);
    QCOMPARE(spellUnderlines(document), (QStringList{"3+3", "7+5"}));

    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(kn(QStringLiteral("\nnew")));
    QCOMPARE(spellUnderlines(document), (QStringList{"3+3", "7+5"}));
    QTextCursor(&document).insertText(kn(QStringLiteral("x ")));
    QCOMPARE(spellUnderlines(document), (QStringList{"5+3", "9+5", "15+3"}));

    // A deletion from elsewhere takes the waiting word's paragraph along.
    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(kn(QStringLiteral("\nlast")));
    QTextCursor cut(&document);
    cut.setPosition(2);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    editor.moveCursor(QTextCursor::Start);
    QCOMPARE(document.toPlainText(), kn(QStringLiteral("x ")));
    QCOMPARE(spellUnderlines(document), QStringList());
}

void TestHighlighter::wholeDocumentIsCheckedInSlicesViewFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("switched on") << "on";
    QTest::newRow("switched off") << "off";
    QTest::newRow("a document taken over") << "adopt";
    QTest::newRow("edited while being checked") << "edit";
}

// Switching spell check has the whole document checked a slice at a time:
// the paragraphs in view at once, and in the end the underlines a full
// rehighlight gives; so does a document taken over.
void TestHighlighter::wholeDocumentIsCheckedInSlicesViewFirst()
{
    QFETCH(QString, how);
    // A document taken over has its first page checked as it is taken, and
    // what its layout is about to reach, some tens of thousands of
    // characters: this one is longer.
    LongDocumentEditor shown(how == QLatin1String("adopt") ? 8000 : 800);
    UnicodeKaEditor &editor = shown.editor;
    const QString text = shown.paragraphs.join(QLatin1Char('\n'));
    const bool on = how != QLatin1String("off");

    if (how == QLatin1String("adopt")) {
        auto *read = new QTextDocument;
        read->setPlainText(text);
        editor.adoptDocument(read);
    } else {
        editor.setPlainText(text);
        editor.setSpellCheckAsYouType(!on);
        QVERIFY(waitForSpellCheck(editor.document()));
        editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum() / 2);
        editor.setSpellCheckAsYouType(on);
    }
    const QTextBlock inView = editor.cursorForPosition(editor.viewport()->rect().center()).block();
    const QTextBlock last = editor.document()->lastBlock();
    const auto underlined = [](const QTextBlock &block) { return !block.layout()->formats().isEmpty(); };
    // Switching checks nothing at once: it leaves the work to the event
    // loop. A document taken over has the rest checked later, ahead of its
    // layout.
    const bool adopted = how == QLatin1String("adopt");
    QCOMPARE(underlined(last), !on);
    for (int pass = 0; pass < 100 && underlined(inView) != on; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(underlined(inView), on);
    // The rest is done later, unless the first slice was enough for all.
    if (!adopted && !waitForSpellCheck(editor.document(), 0))
        QCOMPARE(underlined(last), !on);

    if (how == QLatin1String("edit")) {
        QTextCursor edit(editor.document());
        edit.insertText(kn(QStringLiteral("new bad\n")));
        edit.setPosition(editor.document()->findBlockByNumber(400).position());
        edit.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 2);
        edit.insertText(kn(QStringLiteral("worst ")));
    }
    QVERIFY(waitForSpellCheck(editor.document()));
    const QStringList checked = spellUnderlines(*editor.document());
    QCOMPARE(checked.isEmpty(), !on);
    // Those of a full check (Qt's rehighlight() of 8000 paragraphs in view
    // of an editor takes seconds).
    const QStringList expected = on ? expectedSpellUnderlines(&shown.utils, *editor.document()) : QStringList();
    QVERIFY2(underlinesMatchBarTheWaitingWord(checked, expected, editor.textCursor().position()),
             qPrintable(firstDifference(checked, expected)));
}

void TestHighlighter::longEditsAreCheckedInSlicesViewFirst_data()
{
    QTest::addColumn<QString>("how");
    // Whether the edit reaches the paragraphs in view and the last one.
    QTest::addColumn<bool>("reachesTheEnd");
    // Whether the last paragraph is still the one it was.
    QTest::addColumn<bool>("keepsTheLast");
    QTest::newRow("bold over everything") << "bold" << true << true;
    QTest::newRow("replaced throughout in one step") << "replace" << true << true;
    QTest::newRow("everything typed over") << "paste" << true << false;
    QTest::newRow("paragraphs pasted near the start") << "insert" << false << true;
}

// An edit over hundreds of paragraphs leaves their check to the event loop,
// the paragraphs in view first, and in the end, as after its undo, the
// underlines are those of a full check.
void TestHighlighter::longEditsAreCheckedInSlicesViewFirst()
{
    QFETCH(QString, how);
    QFETCH(bool, reachesTheEnd);
    QFETCH(bool, keepsTheLast);
    LongDocumentEditor shown;
    Utils &utils = shown.utils;
    UnicodeKaEditor &editor = shown.editor;
    const QStringList &paragraphs = shown.paragraphs;
    const QString text = paragraphs.join(QLatin1Char('\n'));
    editor.setPlainText(text);
    QVERIFY(waitForSpellCheck(editor.document()));
    editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    QTextDocument *doc = editor.document();
    // Underlines as "start+length" in the paragraph.
    const auto underlines = [](const QTextBlock &block) {
        QStringList ranges;
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            ranges << QStringLiteral("%1+%2").arg(range.start).arg(range.length);
        return ranges;
    };
    // Words of the last paragraph and of those in view become known: only
    // a check of a paragraph takes their underlines away.
    const QTextBlock last = doc->lastBlock();
    const QStringList lastBefore = underlines(last);
    if (reachesTheEnd) {
        utils.addWord(kn(QStringLiteral("bad799")));
        const int viewed = editor.cursorForPosition(editor.viewport()->rect().center()).block().blockNumber();
        for (int i = viewed - 10; i <= viewed + 10; ++i)
            utils.addWord(kn(QStringLiteral("worse%1")).arg(i));
    }

    QTextCursor cursor(doc);
    if (how == QLatin1String("bold")) {
        editor.selectAll();
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        editor.mergeCurrentCharFormat(bold);
    } else if (how == QLatin1String("replace")) {
        cursor.beginEditBlock();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            QTextCursor word(block);
            word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
            word.insertText(kn(QStringLiteral("worst")));
        }
        cursor.endEditBlock();
    } else if (how == QLatin1String("paste")) {
        editor.selectAll();
        const QString worst = kn(QStringLiteral(" worst"));
        editor.insertPlainText(paragraphs.join(worst + QLatin1Char('\n')) + worst);
    } else {
        cursor.setPosition(doc->findBlockByNumber(10).position());
        cursor.insertText(paragraphs.mid(0, 100).join(kn(QStringLiteral(" bad\n"))) + QLatin1Char('\n'));
    }
    const bool lastWaits = reachesTheEnd && keepsTheLast;
    if (lastWaits)
        QCOMPARE(underlines(last), lastBefore);

    // The paragraph in view is checked with the first slice.
    const QTextBlock inView = editor.cursorForPosition(editor.viewport()->rect().center()).block();
    QTextDocument alone;
    alone.setPlainText(inView.text());
    const QStringList inViewChecked = expectedSpellUnderlines(&utils, alone);
    const int cursorInView = editor.textCursor().position() - inView.position();
    for (int pass = 0; pass < 100 && !underlinesMatchBarTheWaitingWord(underlines(inView), inViewChecked, cursorInView);
         ++pass)
        QCoreApplication::processEvents();
    QVERIFY2(underlinesMatchBarTheWaitingWord(underlines(inView), inViewChecked, cursorInView),
             qPrintable(underlines(inView).join(' ') + " / " + inViewChecked.join(' ')));
    if (lastWaits && !waitForSpellCheck(doc, 0))
        QCOMPARE(underlines(last), lastBefore);

    QVERIFY(waitForSpellCheck(doc));
    const QStringList checked = spellUnderlines(*doc);
    const QStringList expected = expectedSpellUnderlines(&utils, *doc);
    QVERIFY2(underlinesMatchBarTheWaitingWord(checked, expected, editor.textCursor().position()),
             qPrintable(QStringLiteral("%1 underlines, a full check gives %2, first differing: %3")
                                .arg(checked.size())
                                .arg(expected.size())
                                .arg(firstDifference(checked, expected))));
    editor.undo();
    QVERIFY(waitForSpellCheck(doc));
    QCOMPARE(doc->toPlainText(), text);
    QCOMPARE(spellUnderlines(*doc), expectedSpellUnderlines(&utils, *doc));
}

void TestHighlighter::adoptedDocumentIsLaidOutOnceWithItsUnderlines_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("how");
    QTest::newRow("left to the event loop") << false << "wait";
    QTest::newRow("text cursor moved to the end at once") << false << "end";
    QTest::newRow("hit test far below what is laid out") << false << "hit";
    QTest::newRow("typed in at the start meanwhile") << false << "type";
    QTest::newRow("replaced throughout, left to the event loop") << true << "wait";
    QTest::newRow("replaced throughout, text cursor moved to the end") << true << "end";
    QTest::newRow("replaced throughout, hit test far below") << true << "hit";
}

// A long document taken over is checked ahead of its layout, also where a
// view has the layout hurry on: no paragraph is laid out again for its
// underlines, and in the end they are those of a full check. So is one
// replaced throughout in one step (Replace All), which is laid out anew from
// the top while its paragraphs wait for their check: one checked after its
// layout was laid out a second time, and while the layout was in progress
// every paragraph after it with it, for every slice of the check (a 10 MB
// document kept a core busy for most of a minute so).
void TestHighlighter::adoptedDocumentIsLaidOutOnceWithItsUnderlines()
{
    QFETCH(bool, replaced);
    QFETCH(QString, how);
    LongDocumentEditor shown(8000);
    Utils &utils = shown.utils;
    UnicodeKaEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *read = new QTextDocument;
    read->setPlainText(shown.paragraphs.join(QLatin1Char('\n')));
    editor.adoptDocument(read);
    QCOMPARE(editor.document(), read);

    const QTextBlock last = read->lastBlock();
    if (replaced) {
        for (int pass = 0; pass < 100000 && last.layout()->lineCount() == 0; ++pass)
            QCoreApplication::processEvents();
        QVERIFY(waitForSpellCheck(read));
        shortenFirstUnknownWords(read);
        QCOMPARE(last.layout()->lineCount(), 0);
    }
    LayoutWatcher watcher(read);
    if (how == QLatin1String("end")) {
        editor.moveCursor(QTextCursor::End);
        // The layout does not hurry on for it: the view goes to the text
        // cursor once the layout gets there (below).
        QVERIFY(!InPlaceLayout::reached(last));
    } else if (how == QLatin1String("hit")) {
        QCOMPARE(read->documentLayout()->hitTest(QPointF(10, 1e6), Qt::FuzzyHit), read->characterCount() - 1);
    } else if (how == QLatin1String("type")) {
        editor.moveCursor(QTextCursor::Start);
        editor.insertPlainText(kn(QStringLiteral("new bad ")));
        QCOMPARE(read->begin().text(), kn(QStringLiteral("new bad ok bad0 ok worse0 ok")));
    }
    watcher.look();
    qApp->installEventFilter(&watcher);
    for (int pass = 0; pass < 100000 && !InPlaceLayout::reached(last); ++pass)
        QCoreApplication::processEvents();
    QVERIFY(InPlaceLayout::reached(last));
    QVERIFY(waitForSpellCheck(read));
    qApp->removeEventFilter(&watcher);
    watcher.look();
    if (how == QLatin1String("end"))
        QTRY_VERIFY(editor.viewport()->rect().intersects(editor.cursorRect()));
    QVERIFY(!watcher.next().isValid());
    QVERIFY2(watcher.bare.isEmpty(), qPrintable(QStringLiteral("%1 paragraphs laid out before their check, first %2")
                                                        .arg(watcher.bare.size())
                                                        .arg(watcher.bare.value(0))));
    const QStringList checked = spellUnderlines(*read);
    const QStringList expected = expectedSpellUnderlines(&utils, *read);
    QVERIFY2(underlinesMatchBarTheWaitingWord(checked, expected, editor.textCursor().position()),
             qPrintable(QStringLiteral("%1 underlines, a full check gives %2, first differing: %3")
                                .arg(checked.size())
                                .arg(expected.size())
                                .arg(firstDifference(checked, expected))));
}

void TestHighlighter::wholeDocumentCheckLaysOutEachParagraphOnce_data()
{
    // How much of the document is laid out when the check starts.
    QTest::addColumn<int>("laidOutShare");
    QTest::newRow("half laid out") << 50;
    QTest::newRow("all laid out") << 100;
}

// Checking a long document again (the word list just loaded, spell check
// switched) changes the underlines of every paragraph. A paragraph laid out
// already is laid out again for them, and only it, once: not once more for
// every slice of the check that comes after it while the document's layout
// is still in progress.
void TestHighlighter::wholeDocumentCheckLaysOutEachParagraphOnce()
{
    QFETCH(int, laidOutShare);
    LongDocumentEditor shown(8000);
    UnicodeKaEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *read = new QTextDocument;
    read->setPlainText(shown.paragraphs.join(QLatin1Char('\n')));
    editor.adoptDocument(read);
    const QTextBlock last = read->lastBlock();
    const QTextBlock laidOut = read->findBlockByNumber((read->blockCount() - 1) * laidOutShare / 100);
    for (int pass = 0; pass < 100000 && laidOut.layout()->lineCount() == 0; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(last.layout()->lineCount() > 0, laidOutShare == 100);

    LayoutCounter counter(read);
    counter.look();
    qApp->installEventFilter(&counter);
    editor.setSpellCheckAsYouType(false);
    for (int pass = 0; pass < 100000 && last.layout()->lineCount() == 0; ++pass)
        QCoreApplication::processEvents();
    QVERIFY(waitForSpellCheck(read));
    qApp->removeEventFilter(&counter);
    counter.look();
    QVERIFY(spellUnderlines(*read).isEmpty());
    QVERIFY2(counter.most() <= 2, qPrintable(QStringLiteral("paragraph %1 laid out %2 times")
                                                     .arg(counter.mostAt())
                                                     .arg(counter.most())));
}

// Telugu in the Kannada font, in a column where lines underlined reach past
// it: taken over, its first page was laid out again for its underlines, Qt
// laid out on past the page unannounced, and the check ahead of the layout
// stopped for good at the first paragraph laid out. The slices then checked
// paragraphs laid out already; each one whose lines reached past the column
// had Qt lay out everything after it again, as far as it had got, so that
// every slice cost more (pauses growing to 0.4 s while 10 MB were opened).
// (A wide column: Qt lays out two steps of some 2000 pixels, past the first
// page's 16,000 characters.)
void TestHighlighter::textWhoseUnderlinesWidenItsLinesIsLaidOutOnce()
{
    const int column = widenedColumn(1100, 1400);
    QVERIFY2(column > 0, "no width at which the Telugu text reaches past its column");
    // Telugu is checked against a list that knows none of the text.
    AppDictFolder dct;
    QVERIFY(DictFixture::writeDatabase(dct.filePath("te.db"), dictionaryOf("Telugu", QStringLiteral(u"\u0C05\u0C06"))));
    LongDocumentEditor shown(0);
    UnicodeKaEditor &editor = shown.editor;
    editor.document()->setDefaultFont(teluguParagraphsFont());
    const int margin = int(editor.document()->documentMargin());
    editor.resize(editor.width() - editor.viewport()->width() + column + 2 * margin, 400);
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *read = new QTextDocument;
    read->setPlainText(QVector<QString>(200, teluguParagraphs()).toList().join(QLatin1Char('\n')));
    // All of it kept checked.
    editor.document()->findChild<Highlighter *>()->setViewMargin(read->characterCount());
    editor.adoptDocument(read);
    LayoutCounter counter(read);
    LayoutWatcher watcher(read);
    counter.look();
    watcher.look();
    qApp->installEventFilter(&counter);
    qApp->installEventFilter(&watcher);
    const QTextBlock last = read->lastBlock();
    for (int pass = 0; pass < 100000 && last.layout()->lineCount() == 0; ++pass)
        QCoreApplication::processEvents();
    QVERIFY(waitForSpellCheck(read));
    qApp->removeEventFilter(&watcher);
    qApp->removeEventFilter(&counter);
    counter.look();
    watcher.look();
    QVERIFY(!watcher.next().isValid());
    QVERIFY2(watcher.bare.isEmpty(), qPrintable(QStringLiteral("%1 paragraphs laid out before their check, first %2")
                                                        .arg(watcher.bare.size())
                                                        .arg(watcher.bare.value(0))));
    QVERIFY2(counter.most() == 1, qPrintable(QStringLiteral("paragraph %1 laid out %2 times")
                                                     .arg(counter.mostAt())
                                                     .arg(counter.most())));
}

void TestHighlighter::farTextIsCheckedBeforeTheViewShowsIt_data()
{
    QTest::addColumn<QString>("how");
    // Qt's own layout, where the in-place one is not used, lays out what it
    // paints as it paints it.
    QTest::addColumn<bool>("qtLayout");
    for (const bool qtLayout : {false, true}) {
        const char *layout = qtLayout ? ", Qt's own layout" : "";
        QTest::addRow("taken over%s", layout) << "adopt" << qtLayout;
        QTest::addRow("switched off, then on%s", layout) << "switch" << qtLayout;
        QTest::addRow("replaced throughout%s", layout) << "replace" << qtLayout;
    }
}

// Only the text around the view is kept checked: the rest of a long
// document is laid out without underlines, which would have its words
// shaped one at a time (in a text of unknown words, twice the time the text
// takes). Scrolled to, a paragraph shows its own underlines the first time
// it is painted, whatever happened to the document meanwhile.
void TestHighlighter::farTextIsCheckedBeforeTheViewShowsIt()
{
    QFETCH(QString, how);
    QFETCH(bool, qtLayout);
    if (qtLayout)
        qputenv("YAVO_QT_PUBLIC_ONLY", "1");
    const auto restore = qScopeGuard([] { qunsetenv("YAVO_QT_PUBLIC_ONLY"); });
    LongDocumentEditor shown(8000);
    UnicodeKaEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.document()->findChild<Highlighter *>()->setViewMargin(4000);
    auto *read = new QTextDocument;
    read->setPlainText(shown.paragraphs.join(QLatin1Char('\n')));
    editor.adoptDocument(read);
    const QTextBlock last = read->lastBlock();
    QScrollBar *scrollBar = editor.verticalScrollBar();
    const auto settle = [&] {
        for (int pass = 0; pass < 100000 && last.layout()->lineCount() == 0; ++pass)
            QCoreApplication::processEvents();
        return waitForSpellCheck(read);
    };
    QVERIFY(settle());
    QVERIFY(!read->begin().layout()->formats().isEmpty());
    QVERIFY(last.layout()->formats().isEmpty());

    // Only a scroll is sure to paint: a view left where it is is painted
    // or not as whatever else is pending decides.
    const auto scrollAndLook = [&](int value) {
        if (scrollBar->value() == value)
            return QStringList{QStringLiteral("the view is there already")};
        PaintWatcher watcher(&editor);
        scrollBar->setValue(value);
        for (int wait = 0; wait < 500 && watcher.paints == 0; ++wait)
            QTest::qWait(10);
        return watcher.paints > 0 ? watcher.wrong : QStringList{QStringLiteral("the view was not painted")};
    };
    if (how == QLatin1String("switch")) {
        QCOMPARE(scrollAndLook(scrollBar->maximum()), QStringList());
        editor.setSpellCheckAsYouType(false);
        QVERIFY(settle());
        QCOMPARE(scrollAndLook(scrollBar->maximum() / 2), QStringList());
        QCOMPARE(scrollAndLook(0), QStringList());
        editor.setSpellCheckAsYouType(true);
        QVERIFY(settle());
    } else if (how == QLatin1String("replace")) {
        QCOMPARE(scrollAndLook(scrollBar->maximum()), QStringList());
        QCOMPARE(scrollAndLook(0), QStringList());
        shortenFirstUnknownWords(read);
        QVERIFY(settle());
    }
    QCOMPARE(scrollAndLook(scrollBar->maximum() / 2), QStringList());
    QCOMPARE(scrollAndLook(scrollBar->maximum()), QStringList());
    QCOMPARE(scrollAndLook(0), QStringList());
}

void TestHighlighter::anEmptiedParagraphKeepsItsLine_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<bool>("qtLayout");
    for (const bool qtLayout : {false, true}) {
        const char *layout = qtLayout ? ", Qt's own layout" : "";
        QTest::addRow("the first paragraph%s", layout) << 0 << qtLayout;
        QTest::addRow("a later paragraph%s", layout) << 1 << qtLayout;
    }
}

// A paragraph whose only word, underlined, is taken away is laid out again
// for the underline it lost: the layout asked for that must leave it a line,
// or the paragraph (and the text cursor in it) is not shown.
void TestHighlighter::anEmptiedParagraphKeepsItsLine()
{
    QFETCH(int, paragraph);
    QFETCH(bool, qtLayout);
    if (qtLayout)
        qputenv("YAVO_QT_PUBLIC_ONLY", "1");
    const auto restore = qScopeGuard([] { qunsetenv("YAVO_QT_PUBLIC_ONLY"); });
    LongDocumentEditor shown(0);
    UnicodeKaEditor &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTextDocument *doc = editor.document();
    editor.setPlainText(kn(QStringLiteral("bad\nbad\nok")));
    QVERIFY(waitForSpellCheck(doc));
    const QTextBlock block = doc->findBlockByNumber(paragraph);
    QCOMPARE(spellUnderlines(block).size(), 1);

    QTextCursor word(block);
    word.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    word.removeSelectedText();
    // Until the highlighter's timers are done (those of Qt's own layout wait
    // for it to reach the end); a watchdog stops a run that never is.
    const auto *highlighter = doc->findChild<Highlighter *>();
    const auto busy = [highlighter] {
        const QList<QTimer *> timers = highlighter->findChildren<QTimer *>();
        return std::any_of(timers.cbegin(), timers.cend(), [](const QTimer *timer) { return timer->isActive(); });
    };
    for (int pass = 0; pass < 1000 && busy(); ++pass)
        QTest::qWait(10);
    QVERIFY(!busy());
    QCOMPARE(spellUnderlines(block), QStringList());
    QCOMPARE(block.layout()->lineCount(), 1);
}

void TestHighlighter::doubleClickHandsOverTheSuggestionOnce()
{
    QPointer<Suggestions> popup = new Suggestions({QStringLiteral("one"), QStringLiteral("two")});
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QSignalSpy chosen(popup.data(), &Suggestions::wordSelected);
    auto *list = popup->findChild<QListWidget *>();
    QVERIFY(list);
    const QRect second = list->visualItemRect(list->item(1));
    // A double-click is a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("two"));
    QTRY_VERIFY(popup.isNull());
}

YAVO_TEST_MAIN(TestHighlighter)

#include "tst_highlighter.moc"
