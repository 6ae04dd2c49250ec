#ifndef YAVO_HTMLTAGS_P_H
#define YAVO_HTMLTAGS_P_H

#include <QString>

#include <cstddef>

namespace HtmlTags {

// Whether `name` (an element's name in lower case) is one of `names`.
template <size_t N>
bool isOneOf(const QString &name, const char *const (&names)[N])
{
    for (const char *element : names) {
        if (name == QLatin1String(element))
            return true;
    }
    return false;
}

// Elements that start a paragraph of their own.
constexpr const char *BlockElements[] = {
    "p", "div", "li", "dt", "dd", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote", "hr",
    "tr", "td", "th", "table", "ul", "ol", "dl", "center", "address",
};

// Whether the element (its name in lower case) starts a paragraph.
inline bool isBlockElement(const QString &name)
{
    return isOneOf(name, BlockElements);
}

// Elements that are empty in HTML, the obsolete ones too: the start tag is
// the whole element, and what follows it is not its content.
constexpr const char *VoidElements[] = {
    "area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "image", "img", "input",
    "keygen", "link", "meta", "param", "source", "track", "wbr",
};

inline bool isVoidElement(const QString &name)
{
    return isOneOf(name, VoidElements);
}

// Of the empty elements, those that Qt's importer ends at their start tag.
// It takes what follows the start tag of any other element for its content
// until that element's end tag, or a "/>" ends the start tag; inside a link
// it shows none of it.
constexpr const char *EndedByQt[] = {
    "br", "hr", "img", "meta",
};

inline bool isEndedByQt(const QString &name)
{
    return isOneOf(name, EndedByQt);
}

// Elements that a document's head holds. Any other element, or text that is
// not white space, belongs to the body: where one comes while the head is
// open, HTML ends the head. Qt's importer shows nothing of what a head holds
// up to its end tag.
constexpr const char *HeadElements[] = {
    "base", "basefont", "bgsound", "link", "meta", "noframes", "noscript", "script", "style", "template",
    "title",
};

inline bool isHeadElement(const QString &name)
{
    return isOneOf(name, HeadElements);
}

// Whether the character is white space to HTML (which a non-breaking space
// is not).
inline bool isHtmlSpace(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\f' || u == '\r';
}

// The value of a digit of a numeric character reference, decimal or
// hexadecimal; -1 for a character that is none.
inline int digitValue(QChar c, bool hex)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (hex && (u | 0x20) >= 'a' && (u | 0x20) <= 'f')
        return (u | 0x20) - 'a' + 10;
    return -1;
}

// Where the name of a tag stands, and whether it ends an element.
struct TagName
{
    int start = 0;
    int end = 0;
    bool closing = false;
};

// The name of the tag whose '<' stands at `open`, read as Qt's importer
// reads it: white space may come before a start tag's name (not an end
// tag's), and the name is all up to white space, '<', '>', '=' or "/>".
// Such a tag with no name is one still: Qt leaves it out up to its '>'.
// Every scanner of markup reads names so, for it to find the elements Qt
// makes: a "< td>" with a span of a million columns is a cell.
inline TagName tagName(const QString &html, int open)
{
    const int n = html.size();
    TagName name;
    int i = open + 1;
    name.closing = i < n && html.at(i) == QLatin1Char('/');
    if (name.closing) {
        ++i;
    } else {
        while (i < n && html.at(i).isSpace())
            ++i;
    }
    name.start = i;
    for (; i < n; ++i) {
        const QChar c = html.at(i);
        if (c.isSpace() || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')
            || (c == QLatin1Char('/') && i + 1 < n && html.at(i + 1) == QLatin1Char('>')))
            break;
    }
    name.end = i;
    return name;
}

// The name in lower case.
inline QString lowerName(const QString &html, const TagName &name)
{
    return html.mid(name.start, name.end - name.start).toLower();
}

// Follows a tag's markup a character at a time, for scanners that get the
// markup in pieces: the tag ends at the first '>' outside its quoted
// attribute values.
struct TagEnd
{
    // Whether `c` ends the tag.
    bool endsAt(QChar c)
    {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else {
            return c == QLatin1Char('>');
        }
        return false;
    }

    // The quote an attribute value is open in, if any.
    QChar quote;
};

// The end of the tag whose attributes start at `from` (the position after
// its name): the position of its '>', quoted attribute values passed over;
// -1 when the text ends first.
inline int tagEnd(const QString &html, int from)
{
    TagEnd tag;
    for (int i = from; i < html.size(); ++i) {
        if (tag.endsAt(html.at(i)))
            return i;
    }
    return -1;
}

} // namespace HtmlTags

#endif
