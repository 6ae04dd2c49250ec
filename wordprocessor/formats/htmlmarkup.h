#ifndef YAVO_HTMLMARKUP_H
#define YAVO_HTMLMARKUP_H

#include <QCoreApplication>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class QTextCursor;

// HTML as Qt's importer is to be given it, by every path that makes a
// document of HTML (files, paste, converted clipboard text, Wiktionary
// pages). Qt's layout
// time grows about fourfold with each level of tables nested in tables, and
// its importer and layout take the whole markup, and every table, in one
// go: tables nested deeper than a few levels are flattened (their cells
// become paragraphs of the cell around them, so the text stays), a table
// that would take Qt's layout too long is flattened whole, column spans are
// made to fit what their table holds (HtmlTableSpans), a list longer than
// the lists of the document it goes into take in good time
// (ListDocument::maxImportedListLength) goes on as a new list of the same
// kind, combining marks past their bound are left out (CombiningRuns), and
// markup that would take too long to import is refused. Line heights are
// held to ten lines (or a thousand pixels), and a paragraph too long to
// show is cut with what follows it. Elements end where HTML ends them,
// which Qt's importer does not always do, hiding what follows: an empty
// element (a link) at its start tag, the head where the body begins (a
// head tag anywhere else is left out), the text of a script, a style sheet
// or a title at its end tag; a processing instruction is left out. What
// can be imported is cut into pieces at the paragraphs of the body, so that
// the event loop can run between them; style sheets are kept to a budget,
// and the larger they are the smaller the pieces.
class HtmlMarkup
{
    Q_DECLARE_TR_FUNCTIONS(HtmlMarkup)

public:
    // Markup that is all there is, or the start of markup being read, which
    // may end in the middle of a reference.
    enum Extent { Whole, ReadSoFar };
    explicit HtmlMarkup(const QString &html, Extent extent = Whole);

    // How many tables may stand in one another, whatever path makes them:
    // Qt's layout of a deeper one takes seconds to minutes.
    static int maxTableNesting();

    // Why the markup is not imported: it nests too deeply, or makes more
    // lines (paragraphs and line breaks) or table cells than a document may
    // have. Empty when it can be imported.
    QString refusal() const;

    // Why the markup ends before its text does: a paragraph too long to
    // show, left out with all that follows it (counted as it is read, so
    // that the importer never holds it). Empty when the markup is whole.
    QString cutReason() const;

    // Counts what a piece of the markup after the cut (`last`: the last
    // piece) would have made the whole markup refused for (lines, and
    // characters that start paragraphs), without holding it: a file cut
    // short is refused as it would be read whole.
    void countFollowing(const QString &piece, bool last);

    // The markup with deeply nested tables flattened.
    QString html() const { return m_html; }

    // How many combining marks past their bound (CombiningRuns) the markup
    // leaves out.
    qint64 removedMarks() const { return m_removedMarks; }

    // Imports the markup at the cursor, as one insertHtml() would, piece by
    // piece; `between` runs after every piece but the last. The head's
    // style sheet is parsed once, for all pieces. Returns the characters of
    // markup and style sheet handed to Qt's parsers.
    qint64 insert(QTextCursor &cursor, const std::function<void()> &between = {}) const;

private:
    void scan(const QString &html, const QSet<int> &costlyTables, QSet<int> *costlyFound);
    void keepStyleSheet(const QString &html, int start, int end, int *copied, bool inHead);
    QVector<int> cuts() const;

    QString m_html;
    // Where a piece may start: at a paragraph of the body, outside any
    // element but the body itself.
    QVector<int> m_pieceStarts;
    // The text of the head's style elements, and where it stands in m_html.
    QString m_styleSheet;
    QVector<QPair<int, int>> m_headStyles;
    int m_styleSize = 0;
    // The end of what every piece needs ahead of it: the head with its
    // style sheet, and the body's start tag.
    int m_headEnd = 0;
    int m_depth = 0;
    qint64 m_paragraphs = 0;
    qint64 m_blocks = 0;
    qint64 m_cells = 0;
    qint64 m_lines = 0;
    bool m_cut = false;
    qint64 m_removedMarks = 0;
    // The end of the last piece counted after the cut, where a reference
    // may go on into the next.
    QString m_followingTail;
};

#endif
