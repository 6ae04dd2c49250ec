/*
 * Decodes Windows-1252 bytes into a QString, one character per byte, using the header's lookup.
 */
#include "platform/windows1252.h"

namespace Platform {

QString fromWindows1252(const char *bytes, int size)
{
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    // Each byte is cast to unsigned first, so bytes 0x80 to 0xFF are not read as negative values.
    for (int i = 0; i < size; ++i)
        out[i] = QChar(windows1252Character(static_cast<unsigned char>(bytes[i])));
    return text;
}

} // namespace Platform
