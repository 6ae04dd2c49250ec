#ifndef YAVO_NUDISAMPLE_H
#define YAVO_NUDISAMPLE_H

#include "core/nuditoansi.h"

#include <QString>

#include <random>

// Nudi text as a Windows editor keeps it, at least `size` characters: words
// of one to five syllables drawn from the glyph table, a subjoined consonant
// after some of them, now and then a number and a comma, twelve words a line
// and lines ended by CR LF. The same text for the same size, run after run.
inline QString nudiSampleText(int size)
{
    class TableProbe : public NudiToAnsi
    {
    public:
        using NudiToAnsi::glyphList;
        using NudiToAnsi::subjoinedGlyphs;
    };
    TableProbe tables;
    std::mt19937 random(1234);
    auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    QString text;
    text.reserve(size + 64);
    int words = 0;
    while (text.size() < size) {
        const int syllables = 1 + pick(5);
        for (int s = 0; s < syllables; ++s) {
            text += tables.glyphList.at(pick(tables.glyphList.size()));
            if (pick(4) == 0)
                text += tables.subjoinedGlyphs.at(pick(tables.subjoinedGlyphs.size()));
        }
        if (pick(20) == 0)
            text += QStringLiteral("1990,");
        text += (++words % 12 == 0) ? QLatin1String("\r\n") : QLatin1String(" ");
    }
    return text;
}

#endif
