/*
 * Constructs the editor's document, handing the parent on to ListDocument.
 */
#include "editor/editordocument.h"

EditorDocument::EditorDocument(QObject *parent)
    : ListDocument(parent)
{
}
