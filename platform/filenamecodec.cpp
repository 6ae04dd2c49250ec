#include "platform/filenamecodec.h"

namespace Platform {

namespace {

// The surrogate that stands for a byte that is no UTF-8.
constexpr char16_t EscapeBase = 0xDC00;

bool isEscape(char16_t unit)
{
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF;
}

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that
// starts none.
int sequenceLength(uchar lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The character of the whole sequence at `bytes`, or -1 when it is none:
// an overlong form, a surrogate, or beyond the last code point.
int decodeSequence(const uchar *bytes, int length)
{
    static constexpr uint Least[] = {0, 0, 0x80, 0x800, 0x10000};
    uint code = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i]))
            return -1;
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    if (code < Least[length] || QChar::isSurrogate(code) || code > QChar::LastValidCodePoint)
        return -1;
    return int(code);
}

void appendUtf8(QByteArray &out, uint code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

QByteArray FileNameCodec::name() const
{
    return QByteArrayLiteral("UTF-8 with raw bytes");
}

int FileNameCodec::mibEnum() const
{
    // No registered character set: the number names none.
    return -106;
}

QString FileNameCodec::convertToUnicode(const char *in, int length, ConverterState *state) const
{
    // A decoder fed piece by piece keeps the start of a sequence that the
    // piece cuts off (at most three bytes) for the next piece.
    QByteArray bytes;
    if (state && state->remainingChars > 0) {
        for (int i = 0; i < state->remainingChars; ++i)
            bytes += char(state->state_data[i]);
        state->remainingChars = 0;
    }
    bytes.append(in, length);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const int n = bytes.size();
    QString text;
    text.reserve(n);
    int i = 0;
    while (i < n) {
        const uchar lead = data[i];
        if (lead < 0x80) {
            text += QChar(lead);
            ++i;
            continue;
        }
        const int sequence = sequenceLength(lead);
        if (sequence > 0 && i + sequence > n && state) {
            bool open = true;
            for (int j = i + 1; j < n; ++j)
                open = open && isContinuation(data[j]);
            if (open) {
                state->remainingChars = n - i;
                for (int j = i; j < n; ++j)
                    state->state_data[j - i] = data[j];
                break;
            }
        }
        const int code = sequence > 0 && i + sequence <= n ? decodeSequence(data + i, sequence) : -1;
        if (code < 0) {
            text += QChar(EscapeBase + lead);
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(uint(code))) {
            text += QChar(QChar::highSurrogate(uint(code)));
            text += QChar(QChar::lowSurrogate(uint(code)));
        } else {
            text += QChar(code);
        }
        i += sequence;
    }
    return text;
}

QByteArray FileNameCodec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    QByteArray out;
    out.reserve(length * 3);
    QString units;
    if (state && state->remainingChars > 0) {
        units += QChar(char16_t(state->state_data[0]));
        state->remainingChars = 0;
    }
    units.append(in, length);
    const int n = units.size();
    for (int i = 0; i < n; ++i) {
        const char16_t unit = units.at(i).unicode();
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < n && QChar::isLowSurrogate(units.at(i + 1).unicode())) {
                appendUtf8(out, QChar::surrogateToUcs4(unit, units.at(i + 1).unicode()));
                ++i;
                continue;
            }
            if (i + 1 == n && state) {
                state->remainingChars = 1;
                state->state_data[0] = unit;
                break;
            }
        } else if (isEscape(unit)) {
            out += char(unit - EscapeBase);
            continue;
        } else if (!QChar::isSurrogate(unit)) {
            appendUtf8(out, unit);
            continue;
        }
        // Half a pair that stands for no byte has no bytes of its own.
        out += '?';
        if (state)
            ++state->invalidChars;
    }
    return out;
}

} // namespace Platform
