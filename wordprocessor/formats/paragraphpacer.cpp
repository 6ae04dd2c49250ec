/*
 * Charges each written paragraph its length plus a fixed cost against a slice of characters; when
 * a slice runs out and either enough slices have passed or the time is up, it gives the caller its
 * turn and restarts the clock.
 */
#include "formats/paragraphpacer.h"

#include <QTextBlock>
#include <QTextDocument>

ParagraphPacer::ParagraphPacer(const Turn &turn)
    : m_turn(turn)
{
    m_writing.start();
}

bool ParagraphPacer::written(const QTextBlock &block)
{
    if (!m_turn)
        return true;
    m_left -= block.length() + DocumentLimits::ParagraphCost;
    if (m_left > 0)
        return true;
    m_left = DocumentLimits::WriterSlice;
    if (++m_slices < DocumentLimits::WriterSlicesAtMost
        && !m_writing.hasExpired(DocumentLimits::WriterTurnMilliseconds))
        return true;
    // Counting starts over after each turn, so the next one again waits for a full run of slices
    // or time.
    m_slices = 0;
    // Asked before the turn: the block may be gone after it.
    const int done = block.blockNumber() + 1;
    const int total = block.document()->blockCount();
    const bool goOn = m_turn(done, total);
    m_writing.restart();
    return goOn;
}
