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
    copy->setDefaultFont(source->defaultFont());
    QTextCursor cursor(copy);
    if (source->isEmpty()) {
        // Only the empty paragraph's formats.
        const QTextCursor empty(const_cast<QTextDocument *>(source));
        cursor.setBlockFormat(empty.blockFormat());
        cursor.setBlockCharFormat(empty.blockCharFormat());
    } else {
        WholeFragment::insertCopy(cursor, source);
    }
    copy->rootFrame()->setFrameFormat(source->rootFrame()->frameFormat());
    copy->setMetaInformation(DocumentTitle, source->metaInformation(DocumentTitle));
    copy->setMetaInformation(DocumentUrl, source->metaInformation(DocumentUrl));
    copy->setPageSize(source->pageSize());
    copy->setIndentWidth(source->indentWidth());
    copy->setDefaultTextOption(source->defaultTextOption());
    copy->setDefaultStyleSheet(source->defaultStyleSheet());
    return copy;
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
