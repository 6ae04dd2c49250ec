#ifndef YAVO_DOCUMENTIMAGE_P_H
#define YAVO_DOCUMENTIMAGE_P_H

#include <QImage>
#include <QSizeF>
#include <QUrl>

class QTextDocument;
class QTextImageFormat;

// What the writers take of a picture in a document.
namespace DocumentImage {

// The name under which Qt's writers ask a document for a picture: one of
// the program's own resources (":/...") under the "qrc" scheme.
QUrl urlOf(const QTextImageFormat &format);

// The picture the document shows for the format, as an image; null when
// it has none. A picture the document holds as a pixmap is converted: call
// it on the document's thread, the only one that may use pixmaps.
QImage imageOf(const QTextDocument *document, const QTextImageFormat &format);

// The size, in pixels of 96 to the inch, at which Qt's layout shows the
// picture: the width and height the format gives, one of them scaled to
// keep the picture's proportions, or its own size.
QSizeF shownSize(const QTextImageFormat &format, const QImage &image);

} // namespace DocumentImage

#endif
