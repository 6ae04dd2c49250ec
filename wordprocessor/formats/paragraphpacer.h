#ifndef YAVO_PARAGRAPHPACER_H
#define YAVO_PARAGRAPHPACER_H

#include "formats/documentlimits.h"

#include <QElapsedTimer>

#include <functional>

class QTextBlock;

// Lets a writer that walks a document paragraph by paragraph give its
// caller a turn now and then, so that the window saving a large document
// goes on answering while the document is read. The turn is told how many
// paragraphs of how many are done, and answers false when the walk must
// stop (the document is gone or changed). A pacer made without a turn
// never gives one.
//
// A turn comes after some milliseconds of writing, looked at every slice
// of characters, and at the latest after a run of slices (WriterSlice and
// the numbers beside it in documentlimits.h).
class ParagraphPacer
{
public:
    using Turn = std::function<bool(int done, int total)>;

    ParagraphPacer() = default;
    explicit ParagraphPacer(const Turn &turn);

    // Counts a paragraph the writer has just written; false when it must
    // stop.
    bool written(const QTextBlock &block);

private:
    Turn m_turn;
    int m_left = DocumentLimits::WriterSlice;
    int m_slices = 0;
    QElapsedTimer m_writing;
};

#endif
