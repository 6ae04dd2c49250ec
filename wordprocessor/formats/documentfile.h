#ifndef YAVO_DOCUMENTFILE_H
#define YAVO_DOCUMENTFILE_H

#include "formats/documentlimits.h"

#include <QCoreApplication>
#include <QString>

class QIODevice;

// What a file must be before a reader is given it: a regular file, opened
// as Platform::RegularFile opens every file the programs read. Text and HTML
// have a size budget, as the office formats have theirs, and a file with
// binary content is no text.
class DocumentFile
{
    Q_DECLARE_TR_FUNCTIONS(DocumentFile)

public:
    DocumentFile() = delete;

    // No text larger than this is read (documentlimits.h says why).
    static constexpr qint64 MaxTextSize = DocumentLimits::MaxTextSize;
    // Every text and HTML file the program writes starts with a byte-order
    // mark, of at most this many bytes.
    static constexpr qint64 MaxByteOrderMarkSize = 4;
    // The word processor asks before it opens a text or HTML file larger
    // than this.
    static constexpr qint64 LargeTextSize = DocumentLimits::LargeTextSize;

    // Why the open device gives no content to read: reading fails, it reads
    // as empty though its size says otherwise, or it says it is empty and
    // still gives bytes (a file the system makes as it is read). Leaves the
    // device's position as it was; empty when the device can be read.
    static QString readRefusal(QIODevice *device);

    enum Content { PlainText, Html };

    // The largest file of the content that is read: MaxTextSize bytes of
    // text and a byte-order mark, so that a text read and saved again opens
    // again; HTML also has room for the markup of every paragraph a
    // document may hold.
    static qint64 maxSize(Content content);

    // Why the device cannot be read as text: it is larger than maxSize(),
    // it holds a NUL character (in the encoding its byte-order mark gives;
    // HTML is looked at in its first block). Leaves the device's position as
    // it was; empty when the device can be read.
    static QString textRefusal(QIODevice *device, Content content);

    // The reason given for a file that holds a NUL character.
    static QString binaryText();
};

#endif
