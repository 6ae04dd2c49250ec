#ifndef YAVO_EDITORDOCUMENT_H
#define YAVO_EDITORDOCUMENT_H

#include "formats/listdocument.h"

// The document an editor shows, and every document made to be shown in one
// (read from a file, converted): its lists stay cheap to change however
// long they grow.
class EditorDocument : public ListDocument
{
    Q_OBJECT

public:
    explicit EditorDocument(QObject *parent = nullptr);
};

#endif
