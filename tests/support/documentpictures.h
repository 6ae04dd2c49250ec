#ifndef YAVO_DOCUMENTPICTURES_H
#define YAVO_DOCUMENTPICTURES_H

#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace DocumentPictures {

// A picture of many colours and some transparency, different for each
// seed: a save that reduced its colours, dropped its alpha or compressed
// it with loss would change its pixels.
inline QImage testPicture(const QSize &size, int seed)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 37 + seed * 11) % 256, (y * 53 + seed * 7) % 256, ((x ^ y) * 29 + seed) % 256,
                                       255 - (x + y + seed) % 4 * 60));
    }
    return image;
}

// The picture the document shows for an image format, as an image.
inline QImage pictureOf(const QTextDocument *document, const QTextImageFormat &format)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    return resource.value<QImage>();
}

// A picture as the size it is shown at, its own size and a digest of its
// pixels.
inline QString describePicture(const QImage &picture, const QSizeF &shown)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
    return QStringLiteral("shown %1x%2, own %3x%4 %5")
            .arg(qRound(shown.width()))
            .arg(qRound(shown.height()))
            .arg(image.width())
            .arg(image.height())
            .arg(QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex().left(12)));
}

// Each picture of the document in the order of its text (cells and nested
// tables too), described at the size Qt's layout shows it: the format's
// width and height, one of them scaled to the picture's proportions, or
// the picture's own size.
inline QStringList picturesOf(const QTextDocument *document)
{
    QStringList pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image = pictureOf(document, format);
            const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
            const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
            QSizeF shown(hasWidth ? format.width() : image.width(), hasHeight ? format.height() : image.height());
            if (hasWidth && !hasHeight)
                shown.setHeight(shown.width() * image.height() / image.width());
            else if (!hasWidth && hasHeight)
                shown.setWidth(shown.height() * image.width() / image.height());
            for (int i = 0; i < fragment.length(); ++i)
                pictures << describePicture(image, shown);
        }
    }
    return pictures;
}

} // namespace DocumentPictures

#endif
