#ifndef YAVO_WINDOWS1252_H
#define YAVO_WINDOWS1252_H

#include <QString>

namespace Platform {

// The Western code page of Windows (1252), in which Windows editors save
// 8-bit text and Nudi documents are typed. The bytes 00 to 7F and A0 to FF
// are the Latin-1 characters of the same value; 80 to 9F are typographic
// characters, but for the five bytes the code page leaves undefined (81,
// 8D, 8F, 90 and 9D), which stand for the C1 control of the same value, as
// Windows itself reads them. So every byte reads as a character of its own,
// and no byte of a file read so is lost.
inline constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The character of a byte of Windows-1252.
constexpr char16_t windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
}

// The bytes read as Windows-1252: one character for each byte.
QString fromWindows1252(const char *bytes, int size);

} // namespace Platform

#endif
