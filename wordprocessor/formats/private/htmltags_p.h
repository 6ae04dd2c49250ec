#ifndef YAVO_HTMLTAGS_P_H
#define YAVO_HTMLTAGS_P_H

#include <QString>

namespace HtmlTags {

// Elements that start a paragraph of their own.
constexpr const char *BlockElements[] = {
    "p", "div", "li", "dt", "dd", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote", "hr",
    "tr", "td", "th", "table", "ul", "ol", "dl", "center", "address",
};

// Whether the element (its name in lower case) starts a paragraph.
inline bool isBlockElement(const QString &name)
{
    for (const char *element : BlockElements) {
        if (name == QLatin1String(element))
            return true;
    }
    return false;
}

// The end of the tag whose attributes start at `from` (the position after
// its name): the position of its '>', quoted attribute values passed over;
// -1 when the text ends first.
inline int tagEnd(const QString &html, int from)
{
    QChar quote;
    for (int i = from; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

} // namespace HtmlTags

#endif
