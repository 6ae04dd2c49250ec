#ifndef YAVO_WHOLEFRAGMENT_P_H
#define YAVO_WHOLEFRAGMENT_P_H

#include <QTextDocumentFragment>

#include <memory>

class QTextCursor;
class QTextDocument;

// A fragment that is a whole document, to insert it at a cursor. Qt's
// fragment copies the document into one of its own, a plain QTextDocument,
// whose lists cost the square of their length however the document's own
// were made (see ListDocument). Where Qt's private classes may be used the
// fragment takes the document over as its content instead, uncopied; the
// cursor inserting it copies from it as from any fragment's content.
class WholeFragment
{
public:
    WholeFragment() = delete;

    static QTextDocumentFragment of(std::unique_ptr<QTextDocument> document);

    // Inserts a copy of the whole document at the cursor, copied from the
    // document itself rather than from a plain copy of it.
    static void insertCopy(QTextCursor &cursor, const QTextDocument *document);
};

#endif
