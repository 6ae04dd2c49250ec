#ifndef YAVO_RESOURCEDOCUMENT_H
#define YAVO_RESOURCEDOCUMENT_H

#include "formats/documentlimits.h"

#include <QTextDocument>

#include <functional>

class QFile;
class QImage;

// A document that takes what its HTML names (images, style sheets, their
// imports) only from regular files and within budgets. Qt's own document
// opens whatever a name gives it: a pipe blocks the window until some
// program writes into it, /dev/zero is read until memory runs out, and a
// small image file may declare a gigabyte of pixels. Here every resource
// is read only up to a size, the document reads no more than its budget in
// all, and an image is decoded only when its declared pixels fit, each and
// together. What is refused shows as a small placeholder image (Qt would
// otherwise try the name once more as a file of its own) or as an empty
// style sheet. The style sheets it names have a budget of characters as
// large as that of the style sheets in its markup
// (DocumentLimits::MaxStyleSheetSize), all of them together, each cut after
// its last rule that fits: Qt matches every rule against every element it
// imports. A resource document made the child of another one (a piece
// of HTML imported on its own) asks its parent, within the parent's budgets.
class ResourceDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit ResourceDocument(QObject *parent = nullptr);

    // One resource read, at most; the rest of its budgets are beside it in
    // documentlimits.h.
    static constexpr qint64 MaxResourceBytes = DocumentLimits::MaxResourceBytes;

    // What the document's resources have taken of its budgets so far: the
    // bytes read and the pixels of the images decoded.
    qint64 bytesTaken() const { return m_bytes; }
    qint64 pixelsTaken() const { return m_pixels; }

    // The image in the file, read and decoded as an image the document's
    // HTML names is, within the same budgets; null when it is refused, with
    // *refusal saying why, or when the file holds no image (*refusal empty).
    QImage imageFile(const QString &path, QString *refusal);
    // The image in bytes that `read` gives (a picture a document's file
    // holds), read and decoded within the same budgets: `size` is the most
    // it gives, checked before it is called. Null as for imageFile().
    QImage imageBytes(qint64 size, const std::function<QByteArray()> &read, QString *refusal);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    static QString tooLargeText();
    QUrl resolved(const QUrl &name) const;
    QByteArray bytesOf(const QUrl &url);
    QByteArray fileBytes(QFile *file);
    bool takeBytes(qint64 size);
    QImage imageOf(const QByteArray &bytes, QString *refusal = nullptr);
    QString styleSheetOf(const QString &css);

    qint64 m_bytes = 0;
    qint64 m_pixels = 0;
    qint64 m_styleSheetSize = 0;
};

#endif
