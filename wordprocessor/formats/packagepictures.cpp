#include "private/packagepictures_p.h"

#include "formats/resourcedocument.h"
#include "private/documentlimits_p.h"
#include "private/zippackage_p.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace {

// The scheme of the names pictures of a package go by: a resource
// document reads nothing under it, neither file nor network. A picture read
// is named by the digest of its bytes, one that could not be read by its
// part.
QString pictureName(const char *kind, const QString &id)
{
    return QStringLiteral("package:%1/%2").arg(QLatin1String(kind), id);
}

} // namespace

PackagePictures::PackagePictures(const ZipPackage *zip, QTextDocument *document)
    : m_zip(zip)
    , m_document(document)
    , m_budgets(qobject_cast<ResourceDocument *>(document))
{
    if (!m_budgets) {
        m_ownBudgets.reset(new ResourceDocument);
        m_budgets = m_ownBudgets.get();
    }
}

PackagePictures::~PackagePictures() = default;

QTextImageFormat PackagePictures::picture(const QString &part, const QSizeF &shown)
{
    const Picture &picture = read(part);
    QTextImageFormat format;
    format.setName(picture.name);
    if (shown.width() > 0 && shown.height() > 0) {
        const QSize size(qBound(1, qRound(qMin<qreal>(shown.width(), DocumentLimits::MaxPictureSide)),
                                DocumentLimits::MaxPictureSide),
                         qBound(1, qRound(qMin<qreal>(shown.height(), DocumentLimits::MaxPictureSide)),
                                DocumentLimits::MaxPictureSide));
        if (size != picture.size) {
            format.setWidth(size.width());
            format.setHeight(size.height());
        }
    }
    return format;
}

// The part's picture, which is in the document from now on when it could
// be read.
const PackagePictures::Picture &PackagePictures::read(const QString &part)
{
    const auto known = m_pictures.constFind(part);
    if (known != m_pictures.constEnd())
        return *known;
    QByteArray bytes;
    QImage image;
    if (m_zip && !part.isEmpty() && m_zip->contains(part)) {
        QString refusal;
        image = m_budgets->imageBytes(m_zip->entrySize(part),
                                      [this, &part, &bytes] {
                                          bytes = m_zip->entry(part);
                                          return bytes;
                                      },
                                      &refusal);
    }
    Picture picture{pictureName("part", part), QSize()};
    if (!image.isNull()) {
        picture = {pictureName("sha1", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())),
                   image.size()};
        m_document->addResource(QTextDocument::ImageResource, QUrl(picture.name), image);
    }
    return *m_pictures.insert(part, picture);
}
