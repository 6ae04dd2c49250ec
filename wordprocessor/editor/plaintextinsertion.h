#ifndef YAVO_PLAINTEXTINSERTION_H
#define YAVO_PLAINTEXTINSERTION_H

#include "formats/documentlimits.h"

#include <QString>

class QTextCursor;

// Puts plain text in at a cursor, in place of its selection, with the same
// result as Qt's text edit gives a pasted text (the fragment of the plain
// text inserted at the cursor, in the cursor's character format) and one
// step to undo. A long text goes in a piece at a time, with the event loop
// turning between the pieces and the user's input waiting meanwhile (Qt puts
// in some 300,000 paragraphs a second), so that the window repaints and
// nothing is typed into the half-inserted text.
class PlainTextInsertion
{
public:
    // At most so many paragraphs and characters go in between two turns of
    // the event loop (a piece holds one paragraph at least).
    static constexpr int PieceParagraphs = DocumentLimits::PlainTextPieceParagraphs;
    static constexpr int PieceCharacters = DocumentLimits::PlainTextPieceCharacters;

    // Whether the text goes in in more than one piece.
    static bool takesPieces(const QString &text);

    // Inserts the text. The cursor ends after it, or null when its
    // document went away while the event loop turned.
    static void insert(QTextCursor &cursor, const QString &text);

private:
    static int pieceEnd(const QString &text, int from);
};

#endif
