#include "app/nudiparagraphconverter.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// How the cursor's word movement sees a character, as Qt's text layout has
// it: white space (line separators and no-break spaces among it) ends a
// word, and so does the change from word separators to other characters or
// back. The stand-in of an image is never converted.
enum class CharKind : quint8 { Kept, Separator, Other };

CharKind kindOfAny(QChar c)
{
    switch (c.unicode()) {
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';': case '-':
    case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}': case '=': case '/':
    case '+': case '%': case '&': case '^': case '*': case '\'': case '"': case '`': case '~': case '|':
    case '\\':
        return CharKind::Separator;
    case QChar::ObjectReplacementCharacter:
        return CharKind::Kept;
    default:
        return c.isSpace() ? CharKind::Kept : CharKind::Other;
    }
}

// The kinds of the Latin-1 characters, looked up once: every glyph of a
// Nudi text is one.
struct Latin1Kinds
{
    Latin1Kinds()
    {
        for (int c = 0; c < 256; ++c)
            kinds[c] = kindOfAny(QChar(c));
    }
    CharKind kinds[256];
};

const Latin1Kinds &latin1Kinds()
{
    static const Latin1Kinds kinds;
    return kinds;
}

} // namespace

NudiParagraphConverter::NudiParagraphConverter() = default;

// Calls runFound(start, end) for each run of the text, in order.
template<typename RunFound>
void NudiParagraphConverter::forEachRun(QStringView text, RunFound runFound)
{
    const CharKind *latin1 = latin1Kinds().kinds;
    const auto kindOf = [latin1](QChar c) { return c.unicode() < 256 ? latin1[c.unicode()] : kindOfAny(c); };
    const int size = int(text.size());
    int start = 0;
    while (start < size) {
        const CharKind kind = kindOf(text[start]);
        if (kind == CharKind::Kept) {
            ++start;
            continue;
        }
        int end = start + 1;
        while (end < size && kindOf(text[end]) == kind)
            ++end;
        runFound(start, end);
        start = end;
    }
}

void NudiParagraphConverter::appendConvertedRun(QStringView run, QString &out)
{
    m_phonetic.resize(0);
    m_nudiToAnsi.appendConvertedWord(run, m_phonetic);
    m_ansiToUnicode.appendConvertedWord(m_phonetic, out);
}

void NudiParagraphConverter::convert(const QTextBlock &block, QTextCursor &cursor)
{
    const QString paragraph = block.text();
    if (paragraph.isEmpty())
        return;
    readStretches(block);
    m_replacement.resize(0);
    m_pieces.clear();

    const QStringView text(paragraph);
    int from = -1;
    int to = -1;
    forEachRun(text, [&](int start, int end) {
        const QStringView run = text.mid(start, end - start);
        m_converted.resize(0);
        appendConvertedRun(run, m_converted);
        if (QStringView(m_converted) == run)
            return;
        if (from < 0)
            from = start;
        else
            addKept(text, to, start);
        add(m_converted, stretchAt(start));
        to = end;
    });
    if (from >= 0)
        replace(cursor, block.position() + from, block.position() + to);
}

void NudiParagraphConverter::appendConverted(QStringView paragraph, QString &out)
{
    int done = 0;
    forEachRun(paragraph, [&](int start, int end) {
        out.append(paragraph.data() + done, start - done);
        appendConvertedRun(paragraph.mid(start, end - start), out);
        done = end;
    });
    out.append(paragraph.data() + done, int(paragraph.size()) - done);
}

void NudiParagraphConverter::readStretches(const QTextBlock &block)
{
    m_stretches.clear();
    const int base = block.position();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const int start = fragment.position() - base;
        m_stretches.append({ start, start + fragment.length(), fragment.charFormatIndex(), fragment.charFormat() });
    }
}

// The stretch that holds the character at the position.
const NudiParagraphConverter::Stretch &NudiParagraphConverter::stretchAt(int position) const
{
    const auto after = std::upper_bound(m_stretches.cbegin(), m_stretches.cend(), position,
                                        [](int at, const Stretch &stretch) { return at < stretch.start; });
    return *(after - 1);
}

void NudiParagraphConverter::add(QStringView text, const Stretch &stretch)
{
    if (m_pieces.isEmpty() || m_pieces.last().formatIndex != stretch.formatIndex)
        m_pieces.append({ m_replacement.size(), stretch.formatIndex, stretch.format });
    m_replacement.append(text.data(), int(text.size()));
}

// The text from start to end as it is, each part in its own format.
void NudiParagraphConverter::addKept(QStringView text, int start, int end)
{
    if (start == end)
        return;
    for (auto stretch = &stretchAt(start); stretch != m_stretches.cend() && stretch->start < end; ++stretch) {
        const int from = std::max(start, stretch->start);
        add(text.mid(from, std::min(end, stretch->end) - from), *stretch);
    }
}

// Puts the text gathered in the place of the document's text from start to
// end.
void NudiParagraphConverter::replace(QTextCursor &cursor, int start, int end)
{
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    for (int i = 0; i < m_pieces.size(); ++i) {
        const int from = m_pieces.at(i).start;
        const int to = i + 1 < m_pieces.size() ? m_pieces.at(i + 1).start : m_replacement.size();
        if (to > from)
            cursor.insertText(m_replacement.mid(from, to - from), m_pieces.at(i).format);
    }
}
