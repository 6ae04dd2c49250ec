#ifndef YAVO_LISTDOCUMENT_H
#define YAVO_LISTDOCUMENT_H

#include "formats/resourcedocument.h"

// A resource document (ResourceDocument) whose lists cost little to make and change however long they
// are (IncrementalList), where Qt's private classes may be used. Elsewhere
// its lists are Qt's, whose items each cost as much as the list is long:
// there, and in any other document, lists are kept to maxListLength()
// items, and a longer one goes on as a new list of the same format, with
// all its text.
class ListDocument : public ResourceDocument
{
    Q_OBJECT

public:
    explicit ListDocument(QObject *parent = nullptr);

    // A copy of the document's text, formats, frame and what it says of
    // itself, as QTextDocument::clone() makes one, with its lists made as
    // this class makes them: a clone's lists are Qt's own, however long.
    // Without undo: nothing of the copy is undone.
    static ListDocument *copyOf(const QTextDocument *source, QObject *parent = nullptr);

    // Whether the document's lists are incremental ones.
    static bool hasIncrementalLists(const QTextDocument *document);
    // The most items a list in `document` is to be given, by the paths that
    // make long lists (importing, a list style over a selection).
    static int maxListLength(const QTextDocument *document);
    // The same for the lists of documents made for importing, which go into
    // a document with incremental lists only where Qt's private classes may
    // be used.
    static int maxImportedListLength();
    // The most items a list of Qt's own is to have.
    static int maxPlainListLength();

protected:
    // Takes what the document says of itself: default font, margin, frame,
    // title, address, page size, indent width, text option and style
    // sheet.
    void takeSettingsOf(const QTextDocument *source);
    // Takes the formats of an empty document's only paragraph.
    void takeEmptyParagraphOf(const QTextDocument *source);

    QTextObject *createObject(const QTextFormat &format) override;

private:
    const bool m_incrementalLists;
};

#endif
