#include "private/wholefragment_p.h"

#include "formats/qtprivateguard.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtGui/private/qtextdocumentfragment_p.h>

#include <type_traits>

namespace {

// A fragment holds nothing but the pointer to its private part, which holds
// its document and deletes it with itself; any fragment that is not empty
// has that part.
static_assert(std::is_standard_layout<QTextDocumentFragment>::value
                      && sizeof(QTextDocumentFragment) == sizeof(QTextDocumentFragmentPrivate *),
              "a fragment is its private part");

QTextDocumentFragmentPrivate *contentOf(QTextDocumentFragment &fragment)
{
    return *reinterpret_cast<QTextDocumentFragmentPrivate **>(&fragment);
}

} // namespace

QTextDocumentFragment WholeFragment::of(std::unique_ptr<QTextDocument> document)
{
    if (!QtPrivateGuard::allowed() || document->isEmpty())
        return QTextDocumentFragment(document.get());
    QTextDocumentFragment fragment = QTextDocumentFragment::fromPlainText(QStringLiteral(" "));
    QTextDocumentFragmentPrivate *content = contentOf(fragment);
    delete content->doc;
    document->setUndoRedoEnabled(false);
    content->doc = document.release();
    content->importedFromPlainText = false;
    return fragment;
}

void WholeFragment::insertCopy(QTextCursor &cursor, const QTextDocument *document)
{
    if (!QtPrivateGuard::allowed() || document->isEmpty()) {
        cursor.insertFragment(QTextDocumentFragment(document));
        return;
    }
    QTextDocumentFragment fragment = QTextDocumentFragment::fromPlainText(QStringLiteral(" "));
    QTextDocumentFragmentPrivate *content = contentOf(fragment);
    // Lent for the insertion alone: the fragment deletes its own document,
    // never the one it copied from. Inserting only reads its content.
    QTextDocument *own = content->doc;
    content->doc = const_cast<QTextDocument *>(document);
    content->importedFromPlainText = false;
    cursor.insertFragment(fragment);
    content->doc = own;
}
