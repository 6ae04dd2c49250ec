#ifndef YAVO_DOCUMENTCAPACITY_H
#define YAVO_DOCUMENTCAPACITY_H

#include "formats/documentlimits.h"

#include <QCoreApplication>
#include <QString>
#include <QTextCharFormat>

class QTextDocument;

// What a document may hold for the word processor to show it and, saved in
// any format, to open it again: no more lines than the longest text file
// has, no paragraph longer than the editor lays out in good time, nothing
// taller than the editor can lay out. The readers' budgets give no more,
// and TextAdmission holds whatever else comes into a document to it.
class DocumentCapacity
{
    Q_DECLARE_TR_FUNCTIONS(DocumentCapacity)

public:
    DocumentCapacity() = delete;

    // The bounds it holds a document to (see documentlimits.h).
    static constexpr int MaxParagraphLength = DocumentLimits::MaxParagraphLength;
    static constexpr qreal MaxHeight = DocumentLimits::MaxHeight;
    static constexpr qreal TallStep = DocumentLimits::TallStep;
    static constexpr qreal MaxTallStepHeight = DocumentLimits::MaxTallStepHeight;
    static constexpr qreal MaxHeightForQtLayout = DocumentLimits::MaxHeightForQtLayout;

    // The number of the first paragraph beyond what a document may hold,
    // -1 when there is none; *reason then says why. An empty paragraph
    // after the last line is the end of that line, as a text's last line
    // break is, and no line of its own. A paragraph in a table or frame
    // counts as the table or frame it is in. `maxHeight` is the height the
    // layout that will show it reaches.
    static int firstExcess(const QTextDocument *document, QString *reason, qreal maxHeight = MaxHeight);

    // Whether a reader left out part of a paragraph of the document, one
    // longer than a document keeps, or combining marks past their bound:
    // the document is not the whole file.
    static bool isHeldBack(const QTextDocument *document);

    // What a document holds around text that comes into it: the paragraphs
    // it keeps besides those the text makes (the paragraphs the text starts
    // and ends in count as the text's), the length of what the text's first
    // paragraph follows and its last one precedes, and the height it
    // reaches without the text, with the tallest step down it takes.
    struct Surroundings
    {
        qint64 paragraphs = 0;
        int before = 0;
        int after = 0;
        qreal height = 0;
        qreal tallestStep = 0;
    };

    // The number of the first paragraph of `incoming` beyond what the
    // document it comes into may hold with it, -1 when there is none;
    // *reason then says why.
    static int firstExcess(const QTextDocument *incoming, const Surroundings &around, QString *reason,
                           qreal maxHeight = MaxHeight);

    // Characters from `from` to `to` given more of a format (merged into
    // theirs), as a format applied to a selection gives it them.
    struct Reformat
    {
        int from = 0;
        int to = 0;
        QTextCharFormat format;
    };

    // A height, in pixels, that the document's layout reaches at any width
    // (without the document's own margin): one line for every paragraph at
    // the largest font of its text, the space between paragraphs, images
    // at the height given or their own (read through the document), rows
    // of tables, margins of frames. Found in one
    // pass over the paragraphs; *tallestStep, if asked for, is the tallest
    // step down the text it takes (a line with the space above it). With a
    // reformat, the height the document would reach reformatted.
    static qreal minimumHeight(const QTextDocument *document, qreal *tallestStep = nullptr);
    static qreal minimumHeight(const QTextDocument *document, qreal *tallestStep, const Reformat &reformat);

    // The number of the first paragraph the document, reformatted, would
    // lay out further down than the layout reaches; -1 when there is none.
    static int firstTooTall(const QTextDocument *document, const Reformat &reformat, QString *reason,
                            qreal maxHeight = MaxHeight);

    // How far down a text with steps as tall as `step` may go in a layout
    // that reaches `maxHeight`.
    static constexpr qreal heightLimit(qreal step, qreal maxHeight = MaxHeight)
    {
        return step > TallStep && MaxTallStepHeight < maxHeight ? MaxTallStepHeight : maxHeight;
    }
};

#endif
