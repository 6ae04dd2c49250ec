#include "formats/storabletext.h"

#include <QXmlStreamReader>

bool StorableText::isStorable(uint code)
{
    if (code < 0x20)
        return code == 0x09 || code == 0x0A || code == 0x0D;
    if (QChar::isSurrogate(code))
        return false;
    return code != 0xFFFE && code != 0xFFFF && code <= QChar::LastValidCodePoint;
}

QString StorableText::cleaned(const QString &text)
{
    // Nearly every text is all storable: it is looked through once and
    // copied only from the first character that is not.
    const ushort *units = text.utf16();
    const int n = text.size();
    QString result;
    QChar *out = nullptr;
    for (int i = 0; i < n; ++i) {
        const ushort unit = units[i];
        // Letters of every script the suite writes pass the first test.
        if (unit >= 0x20 && unit < 0xD800)
            continue;
        if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            ++i;
            continue;
        }
        if (isStorable(unit))
            continue;
        if (!out) {
            result = text;
            out = result.data();
        }
        out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out ? result : text;
}

QString StorableText::xmlFault(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}
