#ifndef YAVO_XMLSCANNER_P_H
#define YAVO_XMLSCANNER_P_H

#include <QtGlobal>

#include <cstring>

// Reads XML byte by byte as Qt's XML reader reads it, for those that look
// at a part's bytes as they come, in pieces cut anywhere: which bytes are
// character data (of the content, or of a CDATA section), where elements
// start and end, and the local name (after the last colon) of each element
// begun. A comment, a processing instruction, a CDATA section and a
// declaration (a document type with its internal subset) open no element:
// each runs to its closer, looked for after its opener ("<!-->" opens a
// comment and closes none). A quoted value in a tag or a declaration holds
// no markup. Of markup that is not well formed some reading is given;
// Qt's reader stops at it.
class XmlScanner
{
public:
    enum Place { Text, CharacterData, Markup };
    // What a byte completes; several at once.
    enum Event {
        Nothing = 0,
        // An element's name: its start tag has begun.
        ElementNamed = 1,
        // A start tag has ended; the element holds what follows.
        ElementOpened = 2,
        // An empty element's tag ("<a/>") has ended.
        ElementEmpty = 4,
        // An end tag has ended.
        ElementClosed = 8,
    };

    // Where the next byte stands.
    Place place() const
    {
        return m_state == InText ? Text : m_state == Section ? CharacterData : Markup;
    }

    // Takes the next byte; the events it completes.
    Q_ALWAYS_INLINE int take(char c);

    // Passes over text: the first '<' from `from` on, or `end`. The bytes
    // before it are text, and need not be taken.
    static const char *skipText(const char *from, const char *end)
    {
        const void *open = std::memchr(from, '<', size_t(end - from));
        return open ? static_cast<const char *>(open) : end;
    }

    // Takes the bytes from `data` to `end`, text passed over, and gives
    // `follow` the events of each byte that completes any.
    template <typename Follow>
    void read(const char *data, const char *end, Follow follow)
    {
        for (const char *p = data; p < end;) {
            if (m_state == InText) {
                p = skipText(p, end);
                if (p == end)
                    return;
            }
            if (const int events = take(*p++))
                follow(events);
        }
    }

    // Whether the local name of the element named last is `name`.
    bool localNameIs(const char *name) const;

private:
    enum State : unsigned char {
        InText, Opened, Bang, Name, InTag, EndTag, Comment, Instruction, Section, Declaration, DeclarationOpened,
    };

    int inName(char c);
    int inTag(char c);
    void decideBang(char c);
    void inDeclaration(char c);
    bool closes(char c, char repeated, int repeats);
    // Whether the byte stands in a quoted value, or opens or closes one.
    bool quoted(char c);

    // The longest local name kept; a longer one is no name looked for.
    static constexpr int MaxLocalName = 32;

    State m_state = InText;
    // Where a comment or processing instruction returns to: the content, or
    // a document type declaration.
    State m_return = InText;
    char m_quote = 0;
    // Whether the last byte of the tag, outside its quoted values, was '/'.
    bool m_slash = false;
    int m_closerSeen = 0;
    int m_brackets = 0;
    // What follows "<!" up to what says which kind of markup it opens.
    char m_opening[8] = {};
    int m_openingLength = 0;
    char m_localName[MaxLocalName] = {};
    int m_localLength = 0;
};

Q_ALWAYS_INLINE int XmlScanner::take(char c)
{
    switch (m_state) {
    case InText:
        if (c == '<')
            m_state = Opened;
        return Nothing;
    case Opened:
        m_return = InText;
        if (c == '/') {
            m_quote = 0;
            m_state = EndTag;
        } else if (c == '?') {
            m_closerSeen = 0;
            m_state = Instruction;
        } else if (c == '!') {
            m_openingLength = 0;
            m_state = Bang;
        } else {
            m_localLength = 0;
            m_quote = 0;
            m_slash = false;
            m_state = Name;
            return inName(c);
        }
        return Nothing;
    case Name:
        return inName(c);
    case InTag:
        return inTag(c);
    case EndTag:
        if (!quoted(c) && c == '>') {
            m_state = InText;
            return ElementClosed;
        }
        return Nothing;
    case Bang:
        decideBang(c);
        return Nothing;
    case Comment:
        if (closes(c, '-', 2))
            m_state = m_return;
        return Nothing;
    case Instruction:
        if (closes(c, '?', 1))
            m_state = m_return;
        return Nothing;
    case Section:
        if (closes(c, ']', 2))
            m_state = InText;
        return Nothing;
    case Declaration:
        inDeclaration(c);
        return Nothing;
    case DeclarationOpened:
        m_return = Declaration;
        if (c == '!') {
            m_openingLength = 0;
            m_state = Bang;
        } else if (c == '?') {
            m_closerSeen = 0;
            m_state = Instruction;
        } else {
            m_state = Declaration;
            inDeclaration(c);
        }
        return Nothing;
    }
    return Nothing;
}

inline int XmlScanner::inName(char c)
{
    // The name runs to white space, a slash, a quote or the tag's end; its
    // local name follows the last colon.
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>' || c == '"' || c == '\'') {
        m_state = InTag;
        return ElementNamed | inTag(c);
    }
    if (c == ':') {
        m_localLength = 0;
    } else {
        if (m_localLength < MaxLocalName)
            m_localName[m_localLength] = c;
        if (m_localLength <= MaxLocalName)
            ++m_localLength;
    }
    return Nothing;
}

inline int XmlScanner::inTag(char c)
{
    // The tag ends at the first '>' outside its quoted values; a slash
    // right before it ends the element too.
    if (quoted(c)) {
        m_slash = false;
        return Nothing;
    }
    if (c == '>') {
        m_state = InText;
        return m_slash ? ElementEmpty : ElementOpened;
    }
    m_slash = c == '/';
    return Nothing;
}

inline bool XmlScanner::quoted(char c)
{
    if (m_quote) {
        if (c == m_quote)
            m_quote = 0;
        return true;
    }
    if (c == '"' || c == '\'') {
        m_quote = c;
        return true;
    }
    return false;
}

inline bool XmlScanner::closes(char c, char repeated, int repeats)
{
    // Each closer is a character repeated and a '>'.
    if (c == '>' && m_closerSeen >= repeats)
        return true;
    m_closerSeen = c == repeated ? (m_closerSeen < repeats ? m_closerSeen + 1 : repeats) : 0;
    return false;
}

#endif
