#ifndef YAVO_PACKAGEPICTURES_P_H
#define YAVO_PACKAGEPICTURES_P_H

#include <QHash>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTextFormat>

#include <memory>

class QTextDocument;
class ResourceDocument;
class ZipPackage;

// The pictures of a zipped document, as its reader puts them into the
// document it reads: each part read once, decoded within the budgets every
// picture of that document is read in (those of a ResourceDocument, or
// budgets of the same size for any other document), and added to the
// document as an image resource. Its name is made of a digest of the
// part's bytes, under a scheme of its own: no file has it, and a picture of
// another document or read has it only when its bytes are the same
// (pictures are copied between documents by name). A picture that cannot
// be read (a part the package does not hold or a name outside it, a part or
// image beyond the budgets, bytes that are no image) has a name with no
// resource behind it: it shows as the small empty picture a resource
// document gives such a name.
class PackagePictures
{
public:
    // Without a package (a document of one XML file), no picture can be
    // read.
    PackagePictures(const ZipPackage *zip, QTextDocument *document);
    ~PackagePictures();

    // The format of the picture held in `part` (empty for none the package
    // holds), shown at `shown` pixels when that size is valid, else at its
    // own size. A size is given to the format only where it differs from
    // the picture's own.
    QTextImageFormat picture(const QString &part, const QSizeF &shown);

private:
    Q_DISABLE_COPY(PackagePictures)

    struct Picture
    {
        QString name;
        // Empty for a picture that could not be read.
        QSize size;
    };

    const Picture &read(const QString &part);

    const ZipPackage *m_zip;
    QTextDocument *m_document;
    ResourceDocument *m_budgets;
    std::unique_ptr<ResourceDocument> m_ownBudgets;
    // The pictures of the parts read so far.
    QHash<QString, Picture> m_pictures;
};

#endif
