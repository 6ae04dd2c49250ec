#ifndef YAVO_TXTWRITER_H
#define YAVO_TXTWRITER_H

#include <QByteArray>
#include <QString>

class QIODevice;
class QTextDocument;

// Writes a document's plain text in a named Unicode codec, always with a
// byte-order mark; any other name writes UTF-8.
class TxtWriter
{
public:
    explicit TxtWriter(const QByteArray &encoding);

    bool write(QIODevice *device, QTextDocument *document);
    // Writes a text taken from a document before, its HTML as well as its
    // plain text: needs no document, on any thread.
    bool writeText(QIODevice *device, const QString &text);
    // Why the last write failed; empty after a write that succeeded.
    QString errorString() const;

private:
    QByteArray encoding;
    QString lastError;
};

#endif
