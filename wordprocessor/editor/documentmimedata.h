#ifndef YAVO_DOCUMENTMIMEDATA_H
#define YAVO_DOCUMENTMIMEDATA_H

#include <QMimeData>
#include <QTextDocumentFragment>

// What the editor copies or drags: its selection as a fragment, offered to
// other programs as plain text, HTML and OpenDocument text. Each form is
// written only when a program asks for that one: a large selection takes
// seconds to write in each, and an editor pasting the fragment takes it as
// it is, without writing and reading it again.
class DocumentMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit DocumentMimeData(const QTextDocumentFragment &fragment);

    QTextDocumentFragment fragment() const { return m_fragment; }

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    const QTextDocumentFragment m_fragment;
};

#endif
