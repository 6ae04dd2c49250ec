#ifndef YAVO_INPLACELAYOUT_P_H
#define YAVO_INPLACELAYOUT_P_H

#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <QVector>
#include <private/qfixed_p.h>
#include <private/qtextdocumentlayout_p.h>

#include <climits>

// The editor's document layout. After an edit Qt lays out the paragraphs
// the edit touched and then moves every paragraph after them into place,
// whether they moved or not: in a long document that walk, not the edit,
// is what a key costs. A change within one paragraph that keeps its height
// is laid out here in place, line by line as Qt does it, and so is a change
// of formats over several paragraphs that keeps each one's height (the spell
// check's underlines), also while Qt's layout is still in progress; every
// other change (a line more or less, a paragraph break, a paragraph's own
// format, paragraphs in or next to a table, list items, a document with a
// floating frame, text typed where the layout in progress has got) goes to
// Qt. A change beyond where the layout in progress has got is left to it:
// Qt would lay out all the text down to the change first.
//
// Qt also keeps marks of where the text stands every few screens down,
// which text put in or taken out above them shifts. While only the
// paragraph laid out in place is repainted they are not needed; anything
// else (another paint, a hit test, Qt's next layout) first has Qt bring
// them up to date, with one walk for a whole run of keys.
//
// A change too big to lay out at once (a whole document formatted, undone
// or replaced, thousands of lines pasted) is laid out anew from the top, a
// slice at a time between the events: Qt's own slices grow to many
// screens. Until a part is laid out it is not drawn, and a paragraph not
// reached yet is taken to be where it was (the selection shown, the text
// cursor kept in view), or below all that is drawn: laying out all the text
// above it first would hold up the window. A text cursor moves by a
// paragraph's lines: those of a paragraph a view asks for are laid out on
// their own, as Qt will lay them out.
//
// Before it lays out paragraphs not laid out yet, on its own or because a
// view asks where something is, it tells so with aboutToLayOut(): the spell
// check's underlines set by then are laid out along with the text, where
// set later they would have the paragraph laid out again.
//
// Made for the word processor's editors, which wrap their text at the
// widget's width.
//
// What it lays out in place follows Qt's own layout line for line, as the
// Qt versions it was checked against have it: create() gives it only with
// one of those, both built against and running, and Qt's layout otherwise.
class InPlaceLayout : public QTextDocumentLayout
{
    Q_OBJECT

public:
    explicit InPlaceLayout(QTextDocument *document);

    // The layout for an editor's document: this one where QtPrivateGuard
    // allows Qt's private classes, else Qt's own.
    static QAbstractTextDocumentLayout *create(QTextDocument *document);
    // Whether create() gives this layout.
    static bool inUse();

    // The position of the first paragraph the layout in progress has not
    // reached, the document's length once it has reached them all.
    int firstNotLaidOut() const;
    // While the layout is in progress, how far it will have laid out once
    // it is handed a change before that position: as far as it had got and
    // some way past, without telling so with aboutToLayOut(). -1 when it is
    // done.
    int reachAfterChange() const;
    // Whether the layout of the paragraph's document, this one or Qt's own,
    // has placed the paragraph among the others: not one it has yet to get
    // to (which this layout may have given lines of its own, laid out ahead
    // for a text cursor's moves).
    static bool reached(const QTextBlock &block);

    // What became of the changes so far, and why: what a key in a long
    // document costs depends on it (a change Qt lays out walks every
    // paragraph after it).
    struct Counts
    {
        int laidOutInPlace = 0; // paragraphs laid out here
        int heightChanged = 0;  // paragraphs that grew or shrank here: Qt moves the rest
        int widened = 0;        // paragraphs wider than the page: Qt widens it
        int handedToQt = 0;     // changes Qt laid out from where they start to the end
        int caughtUp = 0;       // walks that brought Qt's marks up to date
        int steps = 0;          // steps of the layout in progress
        int leftToLayOut = 0;   // changes the layout in progress had not reached
        int laidOutAhead = 0;   // paragraphs laid out on their own ahead of it
        // Paragraphs laid out already that changes while the layout was in
        // progress had Qt lay out again.
        int laidOutAgain = 0;
    };
    Counts counts() const;

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;

signals:
    // The paragraphs up to position (and some way past it, where Qt's
    // layout takes a few more along) are about to be laid out. Emitted
    // outside any change of the document; a receiver must not change it.
    void aboutToLayOut(int position);

protected:
    void documentChanged(int from, int oldLength, int length) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // The page's text column, as the root frame's margins leave it, and the
    // page's width as laid out so far.
    struct Column
    {
        QFixed left;
        QFixed right;
        QFixed pageWidth;
    };
    struct Lines
    {
        QFixed height;
        bool widens = false;
    };

    int relayoutParagraphs(int from, int length);
    bool relayoutParagraph(int from, int oldLength, int length);
    Column column() const;
    Lines layOutLines(const QTextBlock &block, const Column &column) const;
    bool laysOutAlone(const QTextBlock &block) const;
    bool layOutAhead(const QTextBlock &block, qreal top);
    // Paragraphs laid out past where the layout in progress has got, for
    // Qt's walk after a change to stop among; those it did not get to are
    // dropped again.
    struct Bridge
    {
        bool holds = false;
        // Paragraphs laid out already that the change reaches, and those
        // after it, down to where the layout has got.
        int changed = 0;
        int after = 0;
        // The paragraphs laid out for it, and where each stood before.
        QVector<QPair<QTextBlock, QPointF>> laidOut;
    };
    Bridge layOutBridge(int from, int oldLength, int length);
    bool layOutForBridge(const QTextBlock &block, const Column &text, qreal scaling, Bridge *bridge, QFixed *height);
    void dropUnwalked(const Bridge &bridge);
    void leaveToLayout(int from, int length);
    bool drawsWithinParagraph(const QRectF &clip) const;
    void drawFarText(QPainter *painter, const PaintContext &context) const;
    void catchUp();
    void walkFrom(int paragraphStart);
    void layOutSlice();
    void layOutStep(int from);
    bool layOutToward(const QTextBlock &block);
    bool inProgress() const;
    void passToQt(int from, int oldLength, int length);
    void announce(int position) const;
    void reportSize();

    int m_blockCount = -1;
    // Every paragraph before it is laid out (or hidden): where the search
    // for the first one not laid out starts, moving only forward as Qt's
    // layout does, and back only where a change has Qt forget paragraphs.
    mutable int m_laidOutBefore = 0;
    QSizeF m_reportedSize;
    // The paragraph laid out in place since Qt's marks were last right: its
    // start, where it is drawn, and how many characters it gained (or lost);
    // a start of -1 when the marks are right.
    int m_paragraphStart = -1;
    QRectF m_paragraphRect;
    int m_gained = 0;
    Counts m_counts;
};

#endif
