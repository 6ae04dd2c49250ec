#ifndef YAVO_HIGHLIGHTER_H
#define YAVO_HIGHLIGHTER_H

#include "editor/positiontracker.h"

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QVector>

class QTextDocument;
class QTimer;
class UnicodeKaEditor;
class Utils;

// Spell check as you type: underlines, with a red wave, every word of a
// paragraph that the word list does not know. Until the word list is loaded
// every word counts as unknown. The underline is only shown, never stored in
// the document.
//
// A word is a run of letters, digits, marks, underscores, commas and carets,
// so "a,b" is looked up as one word; a backslash always starts a new word,
// and such words are never underlined, nor are words of one character.
//
// In an editor, the word being typed is not underlined while the text
// cursor stays at its end: it is checked once the cursor leaves it.
//
// In an editor, only the text around its view is kept checked: a paragraph
// further away is checked when the view comes near it, and at the latest
// before the view that shows it is painted. An underline splits the text
// Qt shapes at its ends, so a paragraph laid out with its words underlined
// costs the layout a shaping call per word: a long text of unknown words
// (one converted into another script) took twice the time to lay out that
// it takes unchecked.
//
// Edits are underlined here rather than by QSyntaxHighlighter, which lays
// out the paragraph after an edited one again on nearly every key. That
// takes two things Qt does not offer as public API: the highlighter's own
// internal connection to the document's contentsChange is taken away (it
// is the only connection QSyntaxHighlighter makes from the document to
// itself), and the underlines are set on the paragraph's text engine
// (QTextEngine from qtextengine_p.h, Qt5::GuiPrivate). Both were checked
// against Qt 5.15 (5.15.8), with the editing soak tests under the sanitizers
// and valgrind; the build stops on any other Qt version or when the engine's
// setFormats differs.
//
// Nothing here creates, moves or destroys a QTextCursor while the document
// reports a change: Qt may hold its list of cursors aside then (clear()
// does), and a cursor dropped meanwhile comes back into the list freed, for
// the next edit to write through. The places remembered across edits are
// plain positions, moved along here.
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    Highlighter(Utils *utils, UnicodeKaEditor *editor);
    Highlighter(Utils *utils, QTextDocument *document);
    ~Highlighter() override;

    // Takes effect with the next highlighting; the caller asks for
    // rehighlightInSlices() to show it on the document.
    void setEnabled(bool enabled);
    // How far before and after the paragraphs in the editor's view the
    // text is kept checked, in characters (whole paragraphs). Further away
    // a paragraph is checked once the view comes within half of that, and
    // until then keeps what underlines it had. A highlighter with no editor
    // keeps the whole document checked.
    void setViewMargin(int characters);
    // How long the slices wait after a key typed in the editor, in
    // milliseconds: while the keys come faster than that, the text around
    // the view waits for its check and the keys alone are served. The view
    // itself is checked before it is painted all the same. Slices waiting
    // for a pause wait for the new one from now.
    void setTypingPause(int milliseconds);
    // As QSyntaxHighlighter's, and the edits of the new document are
    // underlined as below. The new document's first page is checked at
    // once, the rest of the text kept checked around the view from the event
    // loop a slice at a time and, ahead of that, whenever its layout is
    // about to get to paragraphs not checked yet (checkBeforeLayout()): a
    // paragraph not laid out yet takes its underlines along when it is,
    // where one underlined after would be laid out a second time.
    void setDocument(QTextDocument *document);
    // Checks the paragraphs of a document taken over, or of a long edit,
    // that are not checked yet, up to the one at position, as long as they
    // are not laid out; for the document's layout to call before it lays
    // them out. Changes nothing in the document.
    void checkBeforeLayout(int position);
    // Checks the document again without holding up the window: a slice at
    // a time from the event loop, the paragraphs in the editor's view
    // first, then the text kept checked around it (the whole document with
    // no editor), the rest as the view comes near. Until a paragraph's turn
    // comes it keeps the underlines it had; once all are done the
    // underlines are those of rehighlight().
    void rehighlightInSlices();

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Stretch
    {
        int start;
        int length;
    };
    // The stretches of the paragraph text to underline, in order, those
    // that touch or overlap joined.
    QVector<Stretch> misspelledStretches(const QString &text) const;
    void followEdits(QTextDocument *document);
    void underlineChangedBlocks(int from, int charsRemoved, int charsAdded);
    // typedEnd: the document position where the word being typed ends, or
    // -1; a misspelled word that ends there is left without its underline.
    // Paragraphs whose underlines changed, as document positions, to be
    // laid out again in one go.
    struct Changed
    {
        int from = -1;
        int to = -1;
    };
    // changed: collects a laid-out paragraph whose underlines changed
    // instead of having it laid out again at once.
    void underlineBlock(const QTextBlock &block, int typedEnd = -1, Changed *changed = nullptr);
    void layOutAgain(const Changed &changed);
    // Has the layout lay out the text from `from` up to `to` again.
    void layOutAgain(int from, int to);
    void layOutWaiting();
    void endTypedWord();
    // Has the paragraphs from one position to another checked in slices,
    // with those of slices under way.
    void checkInSlices(int from, int to);
    // What checkBeforeLayout() does.
    void checkAhead(int position);
    // Underlines the first page of a long edit, from the first paragraph it
    // changed to the last, while the edit is reported, when the slices start
    // there.
    void underlineFirstPage(const QTextBlock &first, const QTextBlock &last);
    // Checks the paragraphs from one position on, up to another and before
    // end (-1 for the end of the document), as long as they are not laid
    // out; returns the position of the first one left, or -1 when none is.
    int checkNotLaidOut(int from, int to, int end);
    void checkSlice();
    // Whether the check keeps to the text around an editor's view: it
    // checks the whole document where it has none.
    bool followsView() const;
    // The paragraphs laid out in the editor's view: from first up to, not
    // including, end, as positions.
    struct View
    {
        QTextBlock first;
        QTextBlock end;
        int from = -1;
        int to = -1;
    };
    View view() const;
    void checkView();
    void checkView(const View &shown);
    // Underlines the paragraphs in view unless they are those it did last;
    // returns those whose underlines changed, to be laid out again.
    Changed underlineView(const View &shown);
    // Places the text kept checked around the paragraphs from one position
    // to another.
    void placeWindow(int from, int to);
    bool inWindow(const QTextBlock &block) const;
    void followView();
    void checkViewBeforePaint();
    void layOutPainted();
    void stopSlices();

    // The editor whose text cursor tells where typing goes on, or null.
    QPointer<UnicodeKaEditor> m_editor;
    // The document positions below follow the text through every edit.
    PositionTracker m_positions;
    // The document position where the misspelled word that waits for its
    // underline ends, or -1.
    PositionTracker::Position m_waitingEnd{&m_positions};
    // Underlines set through Qt's public API outside an edit leave the
    // paragraph's change pending, which the next edit reports as part of
    // its own: its end is then no longer where the typing ended.
    bool m_underlineChangePending = false;
    bool m_inEdit = false;
    // Where the slices go on: the position of the next paragraph to check,
    // or -1 when no slice is due.
    PositionTracker::Position m_nextToCheck{&m_positions};
    // The position where the slices stop, or -1 for the end of the document.
    PositionTracker::Position m_checkEnd{&m_positions};
    // The paragraphs last checked in the editor's view, as positions.
    PositionTracker::Position m_viewFrom{&m_positions};
    PositionTracker::Position m_viewTo{&m_positions};
    // The paragraphs of a document taken over are not checked yet from
    // this position on; -1 when all are.
    PositionTracker::Position m_uncheckedFrom{&m_positions};
    // The text kept checked, as positions: whole paragraphs, up to, not
    // including, m_windowTo, or to the end where that is -1.
    PositionTracker::Position m_windowFrom{&m_positions, 0};
    PositionTracker::Position m_windowTo{&m_positions};
    // Paragraphs whose underlines changed as the view was painted, to be
    // laid out again after; -1 when none did.
    PositionTracker::Position m_paintedFrom{&m_positions};
    PositionTracker::Position m_paintedTo{&m_positions};
    // Whether followView() is due from the event loop.
    bool m_followingView = false;
    // How many paragraphs a slice checks: adjusted so that checking and
    // laying them out again stays within a slice's time.
    int m_sliceBlocks = 8;
    // Whether a key was typed since the last slice: the slice then lays out
    // little again.
    bool m_typedSinceSlice = false;
    QTimer *m_sliceTimer = nullptr;
    // What waits to be laid out again until Qt's own layout has reached the
    // end of the document; -1 when nothing does.
    PositionTracker::Position m_layoutWaitFrom{&m_positions};
    PositionTracker::Position m_layoutWaitTo{&m_positions};
    QTimer *m_layoutWait = nullptr;

    int m_viewMargin;
    int m_typingPause;
    QTextCharFormat m_highlightFormat;
    Utils *m_utils = nullptr;
    bool m_enabled = true;
};

#endif
