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

// Follows bytes as UTF-8 defines them (RFC 3629): no overlong form, no
// surrogate, nothing above U+10FFFF. A character may be cut between two
// pieces.
class UnicodeTextReader::Utf8Check
{
public:
    // Follows the next bytes; false once a byte cannot stand where it does.
    bool take(const QByteArray &bytes)
    {
        for (const char byte : bytes) {
            const auto b = static_cast<uchar>(byte);
            if (m_needed > 0) {
                if (b < m_low || b > m_high)
                    return false;
                m_low = 0x80;
                m_high = 0xBF;
                --m_needed;
                continue;
            }
            if (b < 0x80)
                continue;
            m_nonAscii = true;
            // The lead byte: how many bytes follow, and the range of the
            // first of them.
            if (b >= 0xC2 && b <= 0xDF)
                m_needed = 1;
            else if (b >= 0xE0 && b <= 0xEF)
                m_needed = 2;
            else if (b >= 0xF0 && b <= 0xF4)
                m_needed = 3;
            else
                return false;
            m_low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
            m_high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
        }
        return true;
    }
    // Whether the bytes so far end within a character.
    bool inCharacter() const { return m_needed > 0; }
    // Whether a byte beyond ASCII was taken.
    bool sawNonAscii() const { return m_nonAscii; }

private:
    int m_needed = 0;
    uchar m_low = 0x80;
    uchar m_high = 0xBF;
    bool m_nonAscii = false;
};

UnicodeTextReader::UnicodeTextReader(QIODevice *device, QByteArray *encoding)
    : m_device(device)
    , m_encoding(encoding)
    , m_start(device->pos())
{
    QTextCodec *codec = UnicodeText::codecOfMark(device, encoding);
    if (!codec) {
        codec = QTextCodec::codecForName("UTF-8");
        m_check = std::make_unique<Utf8Check>();
    }
    m_decoder.reset(codec->makeDecoder());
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
    if (m_check) {
        const bool gaveNonAscii = m_check->sawNonAscii();
        const bool utf8 = m_check->take(bytes) && !(m_device->atEnd() && m_check->inCharacter());
        if (!utf8 && takeWindows1252(gaveNonAscii) && m_startedOver)
            bytes = m_device->read(maxBytes);
    }
    if (bytes.isEmpty() && !m_device->atEnd()) {
        // A device that gives nothing before its end never will.
        m_error = QCoreApplication::translate("UnicodeTextReader", "The file could not be read to its end: %1")
                          .arg(m_device->errorString());
    }
    QString text = m_keptBack + decode(bytes);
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

bool UnicodeTextReader::takeWindows1252(bool startOver)
{
    m_check.reset();
    if (startOver) {
        if (m_device->isSequential() || !m_device->seek(m_start))
            return false;
        m_keptBack.clear();
        m_startedOver = true;
    }
    m_decoder.reset();
    *m_encoding = FormatReader::windows1252Encoding();
    return true;
}
