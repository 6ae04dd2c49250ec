#include "formats/resourcedocument.h"

#include "platform/regularfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QUrl>

#include <cmath>

namespace {

// What stands for an image that is not shown: a framed square, as Qt shows
// a missing one.
QImage placeholderImage()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 15);
    return image;
}

// The payload of a "data:" URL: "data:[<media type>][;base64],<data>".
QByteArray dataUrlPayload(const QUrl &url)
{
    const QByteArray encoded = url.toEncoded(QUrl::RemoveScheme);
    const int comma = encoded.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    return encoded.left(comma).toLower().endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// Images go to the window's thread as pixmaps, as Qt's own loading gives
// them; other threads cannot use pixmaps.
QVariant shown(const QImage &image)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread())
        return QPixmap::fromImage(image);
    return image;
}

} // namespace

ResourceDocument::ResourceDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QVariant ResourceDocument::loadResource(int type, const QUrl &name)
{
    if (auto *owner = qobject_cast<ResourceDocument *>(parent()))
        return owner->resource(type, name);
    QVariant value;
    if (type == ImageResource) {
        const QImage image = imageOf(bytesOf(resolved(name)));
        value = shown(image.isNull() ? placeholderImage() : image);
    } else if (type == StyleSheetResource) {
        value = styleSheetOf(QString::fromUtf8(bytesOf(resolved(name))));
    } else {
        return QVariant();
    }
    // Kept, the placeholders too: the layout asks again at every paint.
    addResource(type, name, value);
    return value;
}

// Relative names are found beside the document's file, when it has one,
// else in the working folder, as Qt finds them.
QUrl ResourceDocument::resolved(const QUrl &name) const
{
    if (!name.isRelative())
        return name;
    QString base = metaInformation(DocumentUrl);
    if (base.isEmpty()) {
        if (const auto *owner = qobject_cast<const QTextDocument *>(parent()))
            base = owner->metaInformation(DocumentUrl);
    }
    const QUrl baseUrl = base.isEmpty() ? QUrl::fromLocalFile(QDir::currentPath() + QLatin1Char('/')) : QUrl(base);
    return baseUrl.resolved(name);
}

QByteArray ResourceDocument::bytesOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data")) {
        // Held already as part of the markup; counted all the same.
        const QByteArray payload = dataUrlPayload(url);
        return takeBytes(payload.size()) ? payload : QByteArray();
    }
    if (scheme == QLatin1String("qrc")) {
        // The program's own resources, built into it.
        QFile file(QLatin1Char(':') + url.path());
        return file.open(QIODevice::ReadOnly) ? fileBytes(&file) : QByteArray();
    }
    if (!url.isLocalFile())
        return QByteArray();
    QFile file(url.toLocalFile());
    if (!Platform::RegularFile::open(&file).isEmpty())
        return QByteArray();
    return fileBytes(&file);
}

// The file's bytes, when its size fits what is left of the budgets: no more
// than that size is read, whatever the file gives.
QByteArray ResourceDocument::fileBytes(QFile *file)
{
    const qint64 size = file->size();
    return takeBytes(size) ? file->read(size) : QByteArray();
}

// Whether `size` bytes more fit the budgets; taken when they do.
bool ResourceDocument::takeBytes(qint64 size)
{
    if (size > DocumentLimits::MaxResourceBytes || m_bytes + size > DocumentLimits::MaxDocumentResourceBytes)
        return false;
    m_bytes += size;
    return true;
}

// The rules of the style sheet that fit what is left of the style sheet
// budget, taken from it.
QString ResourceDocument::styleSheetOf(const QString &css)
{
    const int room = int(qMax<qint64>(0, DocumentLimits::MaxStyleSheetSize - m_styleSheetSize));
    const QString kept = css.size() <= room ? css : css.left(css.leftRef(room).lastIndexOf(QLatin1Char('}')) + 1);
    m_styleSheetSize += kept.size();
    return kept;
}

// The image the bytes hold, decoded only when the size its header declares
// fits the budgets; null when not, or when they hold no image.
QImage ResourceDocument::imageOf(const QByteArray &bytes, QString *refusal)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!size.isValid())
        return QImage();
    if (pixels > DocumentLimits::MaxImagePixels || m_pixels + pixels > DocumentLimits::MaxDocumentImagePixels) {
        if (refusal)
            *refusal = tooLargeText();
        return QImage();
    }
    m_pixels += pixels;
    QImage image;
    // The size was only declared: an image decoded larger goes too.
    if (!reader.read(&image) || qint64(image.width()) * image.height() > pixels)
        return QImage();
    return image;
}

QImage ResourceDocument::imageFile(const QString &path, QString *refusal)
{
    refusal->clear();
    QFile file(path);
    *refusal = Platform::RegularFile::open(&file);
    if (!refusal->isEmpty())
        return QImage();
    return imageBytes(file.size(), [&file] { return file.read(file.size()); }, refusal);
}

QImage ResourceDocument::imageBytes(qint64 size, const std::function<QByteArray()> &read, QString *refusal)
{
    refusal->clear();
    if (!takeBytes(size)) {
        *refusal = tooLargeText();
        return QImage();
    }
    return imageOf(read(), refusal);
}

QString ResourceDocument::tooLargeText()
{
    return tr("A picture may have at most %1 x %1 pixels and %2, and the pictures of a document twice as many "
              "pixels and %3 in all.")
            .arg(QLocale().toString(qRound(std::sqrt(double(DocumentLimits::MaxImagePixels)))),
                 QLocale().formattedDataSize(DocumentLimits::MaxResourceBytes, 0, QLocale::DataSizeTraditionalFormat),
                 QLocale().formattedDataSize(DocumentLimits::MaxDocumentResourceBytes, 0, QLocale::DataSizeTraditionalFormat));
}
