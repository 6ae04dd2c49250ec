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

} // namespace HtmlTags

#endif
