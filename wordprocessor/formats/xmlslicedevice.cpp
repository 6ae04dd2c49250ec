#include "private/xmlslicedevice_p.h"

#include <cstring>

namespace {

constexpr qint64 ReadSize = 64 * 1024;
// What is looked at to learn the encoding: the declaration, if any.
constexpr int HeadSize = 1024;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether a slice may start at the byte: the first byte of a character that
// is no white space and no markup, nor any of the "]]>" that ends a section
// of character data and must not be made or broken.
bool startsSlice(char c)
{
    const uchar u = uchar(c);
    return !isSpace(c) && c != '&' && c != '<' && c != '>' && c != ']' && (u < 0x80 || u >= 0xC0);
}

} // namespace

XmlSliceDevice::XmlSliceDevice(QIODevice *source, int sliceSize)
    : m_source(source)
    , m_sliceSize(sliceSize)
{
    m_out.reserve(int(ReadSize) + 1024);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool XmlSliceDevice::atEnd() const
{
    return m_sourceDone && m_outPos == m_out.size();
}

qint64 XmlSliceDevice::bytesAvailable() const
{
    return m_out.size() - m_outPos + QIODevice::bytesAvailable();
}

qint64 XmlSliceDevice::readData(char *data, qint64 maxSize)
{
    while (m_outPos == m_out.size()) {
        if (!fill())
            return m_sourceFailed ? -1 : 0;
    }
    const qint64 n = qMin<qint64>(maxSize, m_out.size() - m_outPos);
    std::memcpy(data, m_out.constData() + m_outPos, size_t(n));
    m_outPos += int(n);
    return n;
}

qint64 XmlSliceDevice::writeData(const char *, qint64)
{
    return -1;
}

bool XmlSliceDevice::fill()
{
    if (m_sourceDone || !m_source)
        return false;
    m_out.resize(0);
    m_outPos = 0;
    if (!m_started) {
        m_started = true;
        m_in.resize(0);
        // The head is gathered whole, however the source gives it.
        while (m_in.size() < HeadSize) {
            const QByteArray piece = m_source->read(HeadSize - m_in.size());
            if (piece.isEmpty())
                break;
            m_in.append(piece);
        }
        m_slicing = decideSlicing();
        slice(m_in.constData(), m_in.size());
        if (!m_in.isEmpty())
            return true;
    }
    m_in.resize(int(ReadSize));
    const qint64 n = m_source->read(m_in.data(), ReadSize);
    if (n <= 0) {
        m_sourceDone = true;
        m_sourceFailed = n < 0;
        return false;
    }
    slice(m_in.constData(), n);
    return true;
}

bool XmlSliceDevice::decideSlicing()
{
    QByteArray head = m_in;
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    // Markers in other encodings would be no XML: UTF-16 and UTF-32 start
    // with a zero byte or a byte order mark, and a declaration names any
    // other encoding.
    if (head.startsWith('\0') || (head.size() > 1 && head.at(1) == '\0') || head.startsWith("\xFE\xFF")
        || head.startsWith("\xFF\xFE"))
        return false;
    if (!head.startsWith("<?xml"))
        return true;
    const int end = head.indexOf("?>");
    if (end < 0)
        return false;
    const QByteArray declaration = head.left(end);
    const int at = declaration.indexOf("encoding");
    if (at < 0)
        return true;
    const int open = declaration.indexOf('=', at);
    if (open < 0)
        return false;
    const QByteArray value = declaration.mid(open + 1).trimmed();
    if (value.isEmpty())
        return false;
    const int close = value.indexOf(value.at(0), 1);
    return close > 0 && value.mid(1, close - 1).toLower() == "utf-8";
}

void XmlSliceDevice::insert(const char *marker, const char *data, qint64 at, qint64 *copied)
{
    m_out.append(data + *copied, int(at - *copied));
    m_out.append(marker);
    *copied = at;
    m_run = 0;
    m_sawText = false;
}

void XmlSliceDevice::slice(const char *data, qint64 size)
{
    if (!m_slicing) {
        m_out.append(data, int(size));
        return;
    }
    qint64 copied = 0;
    for (qint64 i = 0; i < size; ++i) {
        const char c = data[i];
        XmlScanner::Place place = m_scanner.place();
        if (place == XmlScanner::Text && c == '<')
            place = XmlScanner::Markup;
        if (place != m_runPlace) {
            m_runPlace = place;
            m_run = 0;
            m_sawText = false;
            m_inReference = false;
            m_afterBracket = false;
        }
        if (place == XmlScanner::Text) {
            if (m_run >= m_sliceSize && m_sawText && !m_inReference && startsSlice(c))
                insert("<!---->", data, i, &copied);
            if (m_inReference)
                m_inReference = c != ';';
            else if (c == '&')
                m_inReference = true;
            else if (!isSpace(c))
                m_sawText = true;
            ++m_run;
        } else if (place == XmlScanner::CharacterData) {
            // A section is not ended right after a ']', where its end
            // marker would join the bracket.
            if (m_run >= m_sliceSize && m_sawText && !m_afterBracket && startsSlice(c))
                insert("]]><![CDATA[", data, i, &copied);
            m_afterBracket = c == ']';
            if (!isSpace(c))
                m_sawText = true;
            ++m_run;
        }
        m_scanner.take(c);
    }
    m_out.append(data + copied, int(size - copied));
}
