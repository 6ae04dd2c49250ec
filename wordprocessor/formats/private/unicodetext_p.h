#ifndef YAVO_UNICODETEXT_P_H
#define YAVO_UNICODETEXT_P_H

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class QTextCodec;
class QTextDecoder;
class QTextStream;

// What the text and HTML readers and writers share: how the bytes of a file
// are read, and that every file written starts with a byte-order mark.
namespace UnicodeText {

// The codec of the device's byte-order mark (peeked, the position does not
// move), its upper-cased name stored in *encoding; null, *encoding left as
// it is, when there is none.
QTextCodec *codecOfMark(QIODevice *device, QByteArray *encoding);

// Prepares a stream for writing in the named codec, with a byte-order mark.
// A name that is empty or unknown, or that names a codec without a
// byte-order mark (an 8-bit code page), writes UTF-8, the program's own
// codec: a document holds text of scripts that no 8-bit code page has, and
// none is lost to whatever the locale or a file read happens to be.
void prepareForWriting(QTextStream &stream, const QByteArray &encoding);

// The paragraphs a piece of text adds when a cursor inserts it: each line
// feed, carriage return not followed by a line feed, paragraph separator
// and frame mark (U+FDD0, U+FDD1) starts one. A carriage return at the end
// of the piece counts: the piece must not end between it and its line feed.
qint64 paragraphBreaks(const QString &text);

// Whether the character ends a paragraph when a cursor inserts it.
bool isParagraphBreak(QChar c);

} // namespace UnicodeText

// Decodes a device's text, piece by piece. A byte-order mark chooses the
// codec. Without one, the text is UTF-8 when all of it is; text that holds
// anything else, wherever in the file, is 8-bit text as Windows editors
// write it and is read as Windows-1252, which keeps every byte. No piece
// ends between the halves of a surrogate pair or of a CR LF pair. The bytes
// of a character that the end of the file cuts off become U+FFFD; a NUL
// stays, for the readers to tell binary content by, and so do the
// characters StorableText cleans away, for the readers to clean.
//
// Whether the text is UTF-8 is known only once it has been read to its
// end. While all of it so far is ASCII, which reads the same either way, it
// is nothing yet. At the first byte that cannot be UTF-8 it becomes
// Windows-1252, in place while no byte beyond ASCII was given out in
// UTF-8; otherwise the reading starts over from the start of the text
// (startedOver()), and what was given before is to be dropped. So a file is
// read once, or up to that byte and then once, and never held whole. A
// device that cannot go back (a pipe) stays UTF-8, with U+FFFD for what is
// not.
class UnicodeTextReader
{
public:
    // `*encoding` gets the upper-cased name of the codec of a byte-order
    // mark at once, and FormatReader::windows1252Encoding() when the text
    // turns out to be no UTF-8; it is left as it is for UTF-8 without a
    // mark.
    UnicodeTextReader(QIODevice *device, QByteArray *encoding);
    ~UnicodeTextReader();

    // True at the end of the device, and once the device could not be read
    // further (errorString() then says why).
    bool atEnd() const;
    // The text of at most `maxBytes` more bytes (and of a character kept back
    // from the piece before).
    QString read(qint64 maxBytes);
    // Whether the last read started the text over in Windows-1252: the text
    // it gave is the start of the text, and all that earlier reads gave is
    // void.
    bool startedOver() const;
    // Empty unless the device failed before its end.
    QString errorString() const;

private:
    Q_DISABLE_COPY(UnicodeTextReader)

    QString decode(const QByteArray &bytes);
    // Reads as Windows-1252 from now on, from the start of the text when
    // anything beyond ASCII was given; false when the device cannot go back
    // there.
    bool takeWindows1252();

    QIODevice *m_device;
    QByteArray *m_encoding;
    // Where the device stood when the reading began: the start of a text
    // without a mark, the only kind that starts over.
    qint64 m_start = 0;
    // Null while the text is read as Windows-1252.
    std::unique_ptr<QTextDecoder> m_decoder;
    // Whether the text, without a mark, may still turn out to be UTF-8, and
    // whether a byte beyond ASCII was given out as UTF-8.
    bool m_mayBeUtf8 = false;
    bool m_gaveNonAscii = false;
    bool m_startedOver = false;
    QString m_keptBack;
    QString m_error;
};

#endif
