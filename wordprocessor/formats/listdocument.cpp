#include "formats/listdocument.h"

#include "formats/incrementallist.h"
#include "formats/qtprivateguard.h"
#include "private/documentlimits_p.h"

#include <limits>

ListDocument::ListDocument(QObject *parent)
    : ResourceDocument(parent)
    , m_incrementalLists(QtPrivateGuard::allowed())
{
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
