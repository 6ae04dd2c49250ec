#include "editor/plaintextinsertion.h"

#include <QCoreApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

bool PlainTextInsertion::takesPieces(const QString &text)
{
    return pieceEnd(text, 0) < text.size();
}

// A piece ends after a paragraph break (a carriage return and line feed
// are one), the one that makes it too long or the first after that.
int PlainTextInsertion::pieceEnd(const QString &text, int from)
{
    int paragraphs = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool breaks = c == QLatin1Char('\n') || c == QChar::ParagraphSeparator
                || (c == QLatin1Char('\r') && (i + 1 == text.size() || text.at(i + 1) != QLatin1Char('\n')));
        if (breaks && (++paragraphs >= PieceParagraphs || i + 1 - from >= PieceCharacters))
            return i + 1;
    }
    return text.size();
}

// Each piece is put in as Qt's text edit puts in the whole text, in the
// character format the cursor had once the selection was removed: Qt takes
// it from the cursor, which a piece ending in a paragraph break leaves at
// the start of the text after it. The pieces join the first one's edit, as
// long as nothing else was done to the document in between.
void PlainTextInsertion::insert(QTextCursor &cursor, const QString &text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextCharFormat format = cursor.charFormat();
    for (int from = 0;;) {
        const int end = pieceEnd(text, from);
        cursor.setCharFormat(format);
        cursor.insertFragment(QTextDocumentFragment::fromPlainText(text.mid(from, end - from)));
        cursor.endEditBlock();
        from = end;
        if (from >= text.size())
            return;
        const int steps = cursor.document()->availableUndoSteps();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (cursor.isNull())
            return;
        if (cursor.document()->availableUndoSteps() == steps)
            cursor.joinPreviousEditBlock();
        else
            cursor.beginEditBlock();
    }
}
