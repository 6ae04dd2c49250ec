#include "private/packagepictures_p.h"

#include "formats/resourcedocument.h"
#include "private/documentlimits_p.h"
#include "private/zippackage_p.h"

#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <QUuid>

namespace {

// The scheme of the names pictures of a package go by: a resource
// document reads nothing under it, neither file nor network.
constexpr char PictureScheme[] = "package";

} // namespace

PackagePictures::PackagePictures(const ZipPackage *zip, QTextDocument *document)
    : m_zip(zip)
    , m_document(document)
    , m_budgets(qobject_cast<ResourceDocument *>(document))
    , m_token(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!m_budgets) {
        m_ownBudgets.reset(new ResourceDocument);
        m_budgets = m_ownBudgets.get();
    }
}

PackagePictures::~PackagePictures() = default;

QString PackagePictures::nameOf(const QString &part) const
{
    return QStringLiteral("%1:%2/%3").arg(QLatin1String(PictureScheme), m_token, part);
}

QTextImageFormat PackagePictures::picture(const QString &part, const QSizeF &shown)
{
    QTextImageFormat format;
    format.setName(nameOf(part));
    const QSize own = part.isEmpty() ? QSize() : read(part);
    if (shown.width() > 0 && shown.height() > 0) {
        const QSize size(qBound(1, qRound(qMin<qreal>(shown.width(), DocumentLimits::MaxPictureSide)),
                                DocumentLimits::MaxPictureSide),
                         qBound(1, qRound(qMin<qreal>(shown.height(), DocumentLimits::MaxPictureSide)),
                                DocumentLimits::MaxPictureSide));
        if (size != own) {
            format.setWidth(size.width());
            format.setHeight(size.height());
        }
    }
    return format;
}

// The size of the part's picture, which is in the document from now on;
// empty when it cannot be read.
QSize PackagePictures::read(const QString &part)
{
    const auto known = m_sizes.constFind(part);
    if (known != m_sizes.constEnd())
        return *known;
    QImage image;
    if (m_zip && m_zip->contains(part)) {
        QString refusal;
        image = m_budgets->imageBytes(m_zip->entrySize(part), [this, &part] { return m_zip->entry(part); }, &refusal);
    }
    if (!image.isNull())
        m_document->addResource(QTextDocument::ImageResource, QUrl(nameOf(part)), image);
    m_sizes.insert(part, image.size());
    return image.size();
}
