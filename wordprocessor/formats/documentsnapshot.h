#ifndef YAVO_DOCUMENTSNAPSHOT_H
#define YAVO_DOCUMENTSNAPSHOT_H

#include "formats/listdocument.h"
#include "formats/paragraphpacer.h"

#include <memory>

// A copy of a document for a writer on another thread: Qt's writers (HTML,
// OpenDocument) read a document whole, and a large one holds the window
// for seconds. The copy is taken on the document's thread a slice of
// paragraphs at a time, so that the pacer gives the window its turns in
// between, and holds all that the writers read of it: text, formats,
// lists, tables, what the document says of itself and, when asked for, the
// images it shows, as images (a thread other than the window's cannot use
// a pixmap).
//
// Once taken, the snapshot belongs to no thread in particular: it has no
// parent, no layout, no timers and nothing connected, so it may be handed
// to one other thread at a time, which alone reads it until it is given
// back. A name it holds no image for is never looked up: the snapshot
// reads no file.
class DocumentSnapshot : public ListDocument
{
    Q_OBJECT

public:
    enum class Images { Left, Taken };

    // The copy, or null: with the cause in *error when the pacer stopped
    // the walk (the document is gone or changed), without when Qt copied
    // the document into other paragraphs than it has (a writer then has
    // to read the document itself).
    static std::unique_ptr<DocumentSnapshot> take(const QTextDocument *source, const ParagraphPacer &pacer,
                                                  Images images, QString *error);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    DocumentSnapshot();
};

#endif
