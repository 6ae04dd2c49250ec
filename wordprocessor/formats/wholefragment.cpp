#include "private/wholefragment_p.h"

#include "formats/qtprivateguard.h"

#include <QTextDocument>
#include <QtGui/private/qtextdocumentfragment_p.h>

#include <type_traits>

QTextDocumentFragment WholeFragment::of(std::unique_ptr<QTextDocument> document)
{
    if (!QtPrivateGuard::allowed() || document->isEmpty())
        return QTextDocumentFragment(document.get());
    // A fragment holds nothing but the pointer to its private part, which
    // holds its document and deletes it with itself; any fragment that is
    // not empty has that part.
    static_assert(std::is_standard_layout<QTextDocumentFragment>::value
                          && sizeof(QTextDocumentFragment) == sizeof(QTextDocumentFragmentPrivate *),
                  "a fragment is its private part");
    QTextDocumentFragment fragment = QTextDocumentFragment::fromPlainText(QStringLiteral(" "));
    QTextDocumentFragmentPrivate *content = *reinterpret_cast<QTextDocumentFragmentPrivate **>(&fragment);
    delete content->doc;
    document->setUndoRedoEnabled(false);
    content->doc = document.release();
    content->importedFromPlainText = false;
    return fragment;
}
