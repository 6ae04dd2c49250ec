/*
 * Finds the image a text image format names in the document's resources and works out the size it
 * is shown at, scaling a missing side to keep the image's proportions.
 */
#include "private/documentimage_p.h"

#include <QPixmap>
#include <QTextDocument>
#include <QTextFormat>
#include <QVariant>

namespace DocumentImage {

QUrl urlOf(const QTextImageFormat &format)
{
    QString name = format.name();
    // A name that starts with ":/" is a Qt resource path, and becomes a "qrc:/" URL so the
    // document looks it up as one.
    if (name.startsWith(QLatin1String(":/")))
        name.prepend(QLatin1String("qrc"));
    return QUrl(name);
}

QImage imageOf(const QTextDocument *document, const QTextImageFormat &format)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, urlOf(format));
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.userType() == QMetaType::QImage)
        return resource.value<QImage>();
    // Bytes are what the layout decodes to show them.
    if (resource.userType() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return QImage();
}

QSizeF shownSize(const QTextImageFormat &format, const QImage &image)
{
    // The size is in device-independent pixels: a 200×100 image at ratio 2 counts as 100×50.
    const QSizeF own = QSizeF(image.size()) / image.devicePixelRatio();
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    QSizeF size(hasWidth ? format.width() : own.width(), hasHeight ? format.height() : own.height());
    // When only one side is given, the other keeps the image's proportions: a width of 50 on a
    // 100×50 image gives a height of 25. An empty image is not scaled, which also avoids dividing
    // by zero.
    if (hasWidth != hasHeight && !own.isEmpty()) {
        if (hasWidth)
            size.setHeight(size.width() * own.height() / own.width());
        else
            size.setWidth(size.height() * own.width() / own.height());
    }
    return size;
}

} // namespace DocumentImage
