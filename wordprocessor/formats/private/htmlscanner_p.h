#ifndef YAVO_HTMLSCANNER_P_H
#define YAVO_HTMLSCANNER_P_H

#include <QChar>
#include <QString>
#include <QStringView>

// Reads HTML markup a character at a time, in pieces cut anywhere, as the
// markup reaches Qt's importer: where each piece of markup (a tag, comment,
// declaration or processing instruction) ends, and the name of each tag.
// Every scanner of markup reads it so, for it to find the elements Qt makes
// and the text it shows.
//
// After "<" and any white space: "!--" opens a comment, which ends at the
// first "-->" from its "!" on ("<!-->" is a whole comment, as in HTML);
// "!" otherwise opens a declaration and "?" a processing instruction, each
// up to the first ">"; "/" opens an end tag, which ends at the first ">".
// Anything else opens a start tag. (Qt's importer reads some comments
// otherwise: HtmlMarkup leaves comments and instructions out of what it
// gives Qt.) The name of a tag runs
// to white space, "<", ">", "=" or "/>". A start tag's attributes are read
// as Qt reads them: a quoted name or value may hold ">"; where a slash, a
// "<" or a "=" stands in place of an attribute's name, the tag ends at the
// first ">". A tag with no name is one still, which Qt leaves out.
//
// The text of a script, a style sheet or a title is no markup: it runs to
// the element's end tag ("</" and its name, in any case).
class HtmlScanner
{
public:
    enum Kind { StartTag, EndTag, Comment, Declaration, Instruction };

    // A piece of markup in a whole text.
    struct Markup
    {
        Kind kind = StartTag;
        // Where its name stands (a tag's).
        int nameStart = 0;
        int nameEnd = 0;
        // Where its last character ('>') stands; -1 when the text ends
        // first.
        int end = -1;
        // The name in lower case.
        QString name;
    };

    // The markup whose '<' stands at `open` in `html`.
    static Markup read(const QString &html, int open);

    // Whether the element's text is no markup.
    static bool holdsRawText(QStringView name);
    // Where the raw text of the element `name` that starts at `from` ends:
    // the '<' of its end tag; -1 when the text ends first.
    static int rawTextEnd(const QString &html, int from, const QString &name);

    // Whether the next character stands in text (not in markup nor in the
    // text of a script, style sheet or title).
    bool inText() const { return m_state == InText; }
    // Whether it stands in the text of a script, style sheet or title.
    bool inRawText() const { return m_state == RawText; }

    // Takes the next character; whether it ended a piece of markup.
    bool take(QChar c);

    // Of the markup being read, or read last:
    Kind kind() const { return m_kind; }
    // Its name in lower case, once read; a name longer than MaxName is
    // given cut short, and names none of the elements looked for.
    QString name() const { return QString(m_name, m_nameLength); }
    bool nameRead() const { return m_nameRead; }
    // Where its name starts and ends, counted from its '<'.
    int nameStart() const { return m_nameStart; }
    int nameEnd() const { return m_nameEnd; }
    // Whether its '>' came right after a '/'.
    bool endsWithSlash() const { return m_slash; }

    static constexpr int MaxName = 16;

private:
    enum State : unsigned char {
        InText, Opened, Bang, BangDash, InComment, ToEnd, TagName, EndTagName, NameSlash, AttributeSpace,
        Key, QuotedKey, AfterKey, ValueSpace, Value, QuotedValue, RawText,
    };

    bool step(QChar c);
    bool inTagName(QChar c, bool closing);
    bool attribute(QChar c);
    // The first character past white space where a word (an attribute's
    // name or value) may start: it goes on quoted or bare.
    bool wordStart(QChar c, State quoted, State bare);
    // A character of a bare word: white space and '=' end it.
    bool inWord(QChar c, State afterSpace, State afterEquals);
    bool end(QChar c);
    bool finish();

    State m_state = InText;
    Kind m_kind = StartTag;
    QChar m_quote;
    // Characters taken since the markup's '<'.
    int m_taken = 0;
    int m_nameStart = 0;
    int m_nameEnd = 0;
    QChar m_name[MaxName + 1];
    int m_nameLength = 0;
    bool m_nameRead = false;
    bool m_slash = false;
    // In a comment: the '-' right before. In raw text: the characters of
    // its end tag matched.
    int m_count = 0;
    QChar m_previous;
    // The end tag raw text runs to: "</" and the element's name.
    QString m_rawEnd;
};

#endif
