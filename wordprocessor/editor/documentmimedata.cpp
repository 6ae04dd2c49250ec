/*
 * Offers a copied fragment as plain text, HTML or OpenDocument text, writing each form only when
 * first asked and storing it in the base QMimeData so later requests reuse it. An empty fragment
 * offers just what the base class holds.
 */
#include "editor/documentmimedata.h"

#include <QBuffer>
#include <QTextDocumentWriter>

namespace {

const QString plainType = QStringLiteral("text/plain");
const QString htmlType = QStringLiteral("text/html");
const QString openDocumentType = QStringLiteral("application/vnd.oasis.opendocument.text");

} // namespace

DocumentMimeData::DocumentMimeData(const QTextDocumentFragment &fragment)
    : m_fragment(fragment)
{
}

QStringList DocumentMimeData::formats() const
{
    if (m_fragment.isEmpty())
        return QMimeData::formats();
    return {plainType, htmlType, openDocumentType};
}

QVariant DocumentMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    // What was written once is kept: a program may ask again.
    if (!m_fragment.isEmpty() && !QMimeData::formats().contains(mimeType)) {
        // retrieveData is const, but storing the written form needs setData on the base.
        auto *self = const_cast<DocumentMimeData *>(this);
        if (mimeType == plainType) {
            self->setText(m_fragment.toPlainText());
        } else if (mimeType == htmlType) {
            // The charset named inside the HTML matches the UTF-8 bytes stored.
            self->setData(htmlType, m_fragment.toHtml("utf-8").toUtf8());
        } else if (mimeType == openDocumentType) {
            QBuffer buffer;
            QTextDocumentWriter writer(&buffer, "ODF");
            writer.write(m_fragment);
            self->setData(openDocumentType, buffer.data());
        }
    }
    // Answers from what is stored, so a type not among the three gets only what the base class
    // holds.
    return QMimeData::retrieveData(mimeType, type);
}
