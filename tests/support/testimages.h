#ifndef YAVO_TESTIMAGES_H
#define YAVO_TESTIMAGES_H

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace TestImages {

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

inline void putBigEndian(QByteArray *bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[at + i] = char(value >> (24 - 8 * i));
}

// A PNG of one pixel whose header declares the size given: a few hundred
// bytes that a decoder would give `size` pixels of memory.
inline QByteArray pngDeclaring(const QSize &size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    // The header chunk: its length, "IHDR", width, height, ..., its CRC.
    constexpr int type = 12;
    constexpr int data = 16;
    constexpr int dataLength = 13;
    putBigEndian(&png, data, quint32(size.width()));
    putBigEndian(&png, data + 4, quint32(size.height()));
    putBigEndian(&png, data + dataLength, crc32(png.mid(type, 4 + dataLength)));
    return png;
}

inline QByteArray pngOf(const QSize &size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace TestImages

#endif
