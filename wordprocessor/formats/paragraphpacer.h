#ifndef YAVO_PARAGRAPHPACER_H
#define YAVO_PARAGRAPHPACER_H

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
// of characters, and at the latest after a run of slices: the window's own
// work in a turn (a step of its layout) may cost more than a slice, and a
// turn after every slice would make a save many times slower.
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
    // In characters; a paragraph costs as many beside its own.
    static constexpr int slice = 64 * 1024;
    static constexpr int paragraphCost = 32;
    static constexpr int slicesAtMost = 16;
    static constexpr int writingMilliseconds = 12;

    Turn m_turn;
    int m_left = slice;
    int m_slices = 0;
    QElapsedTimer m_writing;
};

#endif
