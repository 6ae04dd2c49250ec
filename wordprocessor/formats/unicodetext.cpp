#include "private/unicodetext_p.h"

#include "formats/formatreader.h"
#include "platform/windows1252.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <iterator>

namespace UnicodeText {

QTextCodec *codecOfMark(QIODevice *device, QByteArray *encoding)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(device->peek(4), nullptr);
    if (codec)
        *encoding = codec->name().toUpper();
    return codec;
}

void prepareForWriting(QTextStream &stream, const QByteArray &encoding)
{
    // The codecs that have a byte-order mark: UTF-8, UTF-16 and UTF-32 in
    // either byte order.
    static constexpr int unicodeMibs[] = { 106, 1013, 1014, 1015, 1017, 1018, 1019 };
    QTextCodec *codec = encoding.isEmpty() ? nullptr : QTextCodec::codecForName(encoding);
    if (codec && std::find(std::begin(unicodeMibs), std::end(unicodeMibs), codec->mibEnum()) == std::end(unicodeMibs))
        codec = nullptr;
    stream.setCodec(codec ? codec : QTextCodec::codecForName("UTF-8"));
    stream.setAutoDetectUnicode(true);
    stream.setGenerateByteOrderMark(true);
}

bool isParagraphBreak(QChar c)
{
    // The frame marks are the characters QTextDocument itself puts where a
    // frame starts and ends; inserted as text, each starts a paragraph.
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
        || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

qint64 paragraphBreaks(const QString &text)
{
    qint64 count = 0;
    const ushort *units = text.utf16();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = units[i];
        // Letters of every script the suite writes lie between the breaks.
        if (c > '\r' && c < QChar::ParagraphSeparator)
            continue;
        // A carriage return and the line feed after it end one paragraph.
        if (isParagraphBreak(QChar(c)) && !(c == '\r' && i + 1 < n && units[i + 1] == '\n'))
            ++count;
    }
    return count;
}

} // namespace UnicodeText

UnicodeTextReader::UnicodeTextReader(QIODevice *device, QByteArray *encoding)
    : m_device(device)
    , m_encoding(encoding)
    , m_start(device->pos())
{
    QTextCodec *codec = UnicodeText::codecOfMark(device, encoding);
    m_mayBeUtf8 = !codec;
    m_decoder.reset((codec ? codec : QTextCodec::codecForName("UTF-8"))->makeDecoder());
}

UnicodeTextReader::~UnicodeTextReader() = default;

bool UnicodeTextReader::atEnd() const
{
    return (m_keptBack.isEmpty() && m_device->atEnd()) || !m_error.isEmpty();
}

QString UnicodeTextReader::read(qint64 maxBytes)
{
    m_startedOver = false;
    QByteArray bytes = m_device->read(maxBytes);
    QString text = decode(bytes);
    if (m_mayBeUtf8) {
        // The decoder fails where UTF-8 has no character, and a character
        // cut off by the end of the file is none either.
        if (m_decoder->hasFailure() || (m_device->atEnd() && m_decoder->needsMoreData())) {
            if (takeWindows1252()) {
                if (m_startedOver)
                    bytes = m_device->read(maxBytes);
                text = decode(bytes);
            }
        } else if (!m_gaveNonAscii) {
            // Every byte beyond ASCII is part of a character of several
            // bytes, which decodes to fewer UTF-16 units, or of one the
            // decoder holds for the next piece.
            m_gaveNonAscii = text.size() != bytes.size();
        }
    }
    if (bytes.isEmpty() && !m_device->atEnd()) {
        // A device that gives nothing before its end never will.
        m_error = QCoreApplication::translate("UnicodeTextReader", "The file could not be read to its end: %1")
                          .arg(m_device->errorString());
    }
    text.prepend(m_keptBack);
    m_keptBack.clear();
    if (m_device->atEnd()) {
        if (m_decoder && m_decoder->needsMoreData())
            text += QChar(QChar::ReplacementCharacter);
    } else if (!text.isEmpty() && (text.at(text.size() - 1).isHighSurrogate() || text.at(text.size() - 1) == QLatin1Char('\r'))) {
        m_keptBack = text.right(1);
        text.chop(1);
    }
    return text;
}

bool UnicodeTextReader::startedOver() const
{
    return m_startedOver;
}

QString UnicodeTextReader::errorString() const
{
    return m_error;
}

QString UnicodeTextReader::decode(const QByteArray &bytes)
{
    return m_decoder ? m_decoder->toUnicode(bytes) : Platform::fromWindows1252(bytes.constData(), bytes.size());
}

bool UnicodeTextReader::takeWindows1252()
{
    m_mayBeUtf8 = false;
    // What was given so far reads the same in Windows-1252 while it is all
    // ASCII.
    if (m_gaveNonAscii) {
        if (m_device->isSequential() || !m_device->seek(m_start))
            return false;
        m_keptBack.clear();
        m_startedOver = true;
    }
    m_decoder.reset();
    *m_encoding = FormatReader::windows1252Encoding();
    return true;
}
