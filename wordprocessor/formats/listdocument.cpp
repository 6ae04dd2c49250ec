#include "formats/listdocument.h"

#include "formats/incrementallist.h"
#include "formats/qtprivateguard.h"
#include "private/wholefragment_p.h"
#include "private/documentlimits_p.h"

#include <QTextCursor>
#include <QTextFrame>

#include <limits>

ListDocument::ListDocument(QObject *parent)
    : ResourceDocument(parent)
    , m_incrementalLists(QtPrivateGuard::allowed())
{
}

ListDocument *ListDocument::copyOf(const QTextDocument *source, QObject *parent)
{
    auto *copy = new ListDocument(parent);
    copy->setUndoRedoEnabled(false);
    copy->takeSettingsOf(source);
    if (source->isEmpty()) {
        copy->takeEmptyParagraphOf(source);
    } else {
        QTextCursor cursor(copy);
        WholeFragment::insertCopy(cursor, source);
    }
    return copy;
}

void ListDocument::takeSettingsOf(const QTextDocument *source)
{
    setDefaultFont(source->defaultFont());
    // The margin first: it is also the frame's, and the frame may have
    // been given another since. Qt's HTML writes a frame whose margin is
    // not the document's as a frame of its own.
    setDocumentMargin(source->documentMargin());
    rootFrame()->setFrameFormat(source->rootFrame()->frameFormat());
    setMetaInformation(DocumentTitle, source->metaInformation(DocumentTitle));
    setMetaInformation(DocumentUrl, source->metaInformation(DocumentUrl));
    setPageSize(source->pageSize());
    setIndentWidth(source->indentWidth());
    setDefaultTextOption(source->defaultTextOption());
    setDefaultStyleSheet(source->defaultStyleSheet());
}

void ListDocument::takeEmptyParagraphOf(const QTextDocument *source)
{
    const QTextCursor empty(const_cast<QTextDocument *>(source));
    QTextCursor cursor(this);
    // A paragraph's format names its list by the list's index in its own
    // document: here that index is no list, or another one, and Qt reads it
    // unchecked. The list is made anew.
    QTextBlockFormat format = empty.blockFormat();
    format.setObjectIndex(-1);
    cursor.setBlockFormat(format);
    cursor.setBlockCharFormat(empty.blockCharFormat());
    if (const QTextList *list = empty.currentList())
        cursor.createList(list->format());
}

bool ListDocument::hasIncrementalLists(const QTextDocument *document)
{
    const auto *lists = qobject_cast<const ListDocument *>(document);
    return lists && lists->m_incrementalLists;
}

int ListDocument::maxListLength(const QTextDocument *document)
{
    return hasIncrementalLists(document) ? std::numeric_limits<int>::max() : maxPlainListLength();
}

int ListDocument::maxImportedListLength()
{
    return QtPrivateGuard::allowed() ? std::numeric_limits<int>::max() : maxPlainListLength();
}

int ListDocument::maxPlainListLength()
{
    return DocumentLimits::MaxPlainListItems;
}

QTextObject *ListDocument::createObject(const QTextFormat &format)
{
    if (m_incrementalLists && format.isListFormat())
        return new IncrementalList(this);
    return QTextDocument::createObject(format);
}
