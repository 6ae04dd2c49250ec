#ifndef YAVO_PARAGRAPHHOLD_P_H
#define YAVO_PARAGRAPHHOLD_P_H

#include <QString>
#include <QStringView>
#include <QTextBlock>
#include <QTextFormat>

class QTextCursor;

// What a reader holds of the paragraph it reads. A document keeps no
// paragraph longer than DocumentLimits::MaxParagraphLength: a longer one
// is cut, with what follows it, once the file is read. The reader holds a
// paragraph's characters up to one past that length, counted as the
// document will count them (the combining marks past their bound left out,
// CombiningRuns), and only counts the rest, so that a paragraph of a hundred
// megabytes costs what one of 64K characters does. The characters counted
// and not held, and the marks past their bound among them, go into the
// paragraph (HeldBackProperty, HeldBackMarksProperty) for the cut to tell
// how long it was and how many marks it left out.
class ParagraphHold
{
public:
    // The block-format property with the number of characters of the
    // paragraph that the reader did not hold.
    static constexpr int HeldBackProperty = QTextFormat::UserProperty + 0x200;
    // The block-format property with the number of combining marks past
    // their bound that the reader did not hold.
    static constexpr int HeldBackMarksProperty = QTextFormat::UserProperty + 0x201;

    // A new paragraph starts, already `length` characters long.
    void start(qint64 length = 0);

    // How many characters at the start of `text`, in which no paragraph
    // ends, are held; the rest are counted. A pair of surrogates is held
    // whole or not at all.
    int take(QStringView text);

    // What of `text`, in which no paragraph ends, is held, for a reader that
    // copies it: what take() holds, without the combining marks past their
    // bound, which are only counted. A paragraph of a letter and millions
    // of marks is held as a letter and its first marks.
    QString keep(QStringView text);

    // The combining marks past their bound counted and not held.
    qint64 heldBackMarks() const { return m_heldBackMarks; }

    // Whether the paragraph has gone past what a document keeps: nothing
    // more of it is held.
    bool isFull() const;

    // The characters counted and not held.
    qint64 heldBack() const { return m_heldBack; }

    // Gives the cursor's paragraph the counts of what was not held, when
    // anything was not.
    void markHeldBack(QTextCursor &cursor) const;

    // For a reader whose cursor goes from paragraph to paragraph as it
    // likes (into cells, out of notes and back): what of `text`, in which no
    // paragraph ends, to insert at the cursor, as keep() holds it. The
    // paragraph followed is the cursor's; one left is given its counts, and
    // one come back to goes on from them and from the marks it ends in, so
    // that the marks past their bound are counted however runs, spans or
    // notes part them.
    QString keepAt(const QTextCursor &cursor, QStringView text);
    // Gives the paragraph followed its counts: the reading is done.
    void finish();

private:
    int follow(QStringView text, QString *kept);
    void followBlockOf(const QTextCursor &cursor);
    void setCounts(QTextBlock block) const;

    QTextBlock m_block;
    qint64 m_length = 0;
    qint64 m_heldBack = 0;
    qint64 m_heldBackMarks = 0;
    int m_marks = 0;
};

#endif
