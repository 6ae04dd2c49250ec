#include "formats/documentsnapshot.h"

#include "formats/documentlimits.h"
#include "private/documentimage_p.h"
#include "private/formatwriter_p.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QUrl>

namespace {

// Whether a slice may start with the paragraph: a slice starts at the
// separator before its first paragraph, for Qt's fragment to take that
// paragraph's formats along, and only one between two paragraphs of the
// document's own frame is no part of a table or frame.
bool startsSlice(const QTextDocument *document, const QTextBlock &block)
{
    return document->characterAt(block.position() - 1) == QChar::ParagraphSeparator
            && document->frameAt(block.position()) == document->rootFrame();
}

// Walks a document's paragraphs beside those of its copy, slice after
// slice.
class SliceCopy
{
public:
    SliceCopy(const QTextDocument *source, DocumentSnapshot *copy, DocumentSnapshot::Images images)
        : m_source(source)
        , m_copy(copy)
        , m_into(copy)
        , m_range(const_cast<QTextDocument *>(source))
        , m_images(images)
    {
    }

    // Copies the paragraphs from `first` up to `next` (to the end when it
    // is not valid): the text from the end of the last slice, the
    // separator before `first`, to `end`, the separator after the slice's
    // last paragraph. False when the copy's paragraphs are not the
    // document's.
    bool copyTo(const QTextBlock &first, const QTextBlock &next, int end)
    {
        const QTextBlock before = m_copy->lastBlock();
        // Placing a cursor's end measures the line there: one end a slice.
        m_range.setPosition(end, QTextCursor::KeepAnchor);
        m_into.insertFragment(QTextDocumentFragment(m_range));
        m_range.clearSelection();
        const bool start = first.position() == 0;
        return match(first, next, start ? m_copy->begin() : before.next());
    }

private:
    // Qt makes each slice's lists anew: the items of a list go back into
    // the first part of it that was copied.
    bool match(QTextBlock block, const QTextBlock &next, QTextBlock copied)
    {
        for (; block != next; block = block.next(), copied = copied.next()) {
            if (!copied.isValid() || copied.length() != block.length())
                return false;
            if (QTextList *list = block.textList()) {
                QTextList *copiedList = copied.textList();
                if (!copiedList)
                    return false;
                QTextList *&joined = m_lists[list];
                if (!joined)
                    joined = copiedList;
                else if (copiedList != joined)
                    joined->add(copied);
            }
            if (m_images == DocumentSnapshot::Images::Taken)
                takeImages(block);
        }
        return true;
    }

    // Images are taken as the writer would ask for them, and given to it
    // as images: a pixmap cannot leave the window's thread.
    void takeImages(const QTextBlock &block)
    {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl url = DocumentImage::urlOf(format.toImageFormat());
            if (m_imagesTaken.contains(url))
                continue;
            m_imagesTaken.insert(url);
            QVariant image = m_source->resource(QTextDocument::ImageResource, url);
            if (image.userType() == QMetaType::QPixmap)
                image = image.value<QPixmap>().toImage();
            if (image.isValid())
                m_copy->addResource(QTextDocument::ImageResource, url, image);
        }
    }

    const QTextDocument *m_source;
    DocumentSnapshot *m_copy;
    QTextCursor m_into;
    QTextCursor m_range;
    const DocumentSnapshot::Images m_images;
    QHash<QTextList *, QTextList *> m_lists;
    QSet<QUrl> m_imagesTaken;
};

} // namespace

DocumentSnapshot::DocumentSnapshot()
{
    setUndoRedoEnabled(false);
}

std::unique_ptr<DocumentSnapshot> DocumentSnapshot::take(const QTextDocument *source, const ParagraphPacer &pacer,
                                                         Images images, QString *error)
{
    error->clear();
    std::unique_ptr<DocumentSnapshot> copy(new DocumentSnapshot);
    copy->takeSettingsOf(source);
    if (source->isEmpty()) {
        copy->takeEmptyParagraphOf(source);
        return copy;
    }
    ParagraphPacer paragraphs = pacer;
    SliceCopy slices(source, copy.get(), images);
    // Qt looks for the frames and tables of all the text after each edit
    // that brings one: the slices are one edit, looked through once.
    QTextCursor edit(copy.get());
    edit.beginEditBlock();
    const auto endEdit = qScopeGuard([&edit] { edit.endEditBlock(); });
    QTextBlock first = source->begin();
    int cost = 0;
    int count = 0;
    for (QTextBlock block = source->begin(); block.isValid();) {
        // Taken before the turn: unless the document changed, when the
        // walk stops, the paragraphs are where they were after it.
        const QTextBlock next = block.next();
        cost += block.length() + DocumentLimits::ParagraphCost;
        ++count;
        const bool last = !next.isValid();
        const bool full = cost >= DocumentLimits::SnapshotSlice || count >= DocumentLimits::SnapshotSliceParagraphs;
        if (last || (full && startsSlice(source, next))) {
            if (!slices.copyTo(first, next, last ? source->characterCount() - 1 : next.position() - 1))
                return nullptr;
            first = next;
            cost = 0;
            count = 0;
        }
        if (!paragraphs.written(block)) {
            *error = FormatWriter::stoppedText();
            return nullptr;
        }
        block = next;
    }
    if (copy->characterCount() != source->characterCount())
        return nullptr;
    return copy;
}

QVariant DocumentSnapshot::loadResource(int, const QUrl &)
{
    return QVariant();
}
