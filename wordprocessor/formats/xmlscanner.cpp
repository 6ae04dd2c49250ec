#include "private/xmlscanner_p.h"

bool XmlScanner::localNameIs(const char *name) const
{
    const size_t length = std::strlen(name);
    return length <= size_t(MaxLocalName) && size_t(m_localLength) == length
            && std::memcmp(m_localName, name, length) == 0;
}

void XmlScanner::decideBang(char c)
{
    // "<!--" opens a comment and "<![CDATA[" a section of character data
    // (in the content; in a document type it is a declaration too). Any
    // other "<!" opens a declaration: its bytes so far are read as that.
    static const char comment[] = "--";
    static const char characterData[] = "[CDATA[";
    m_opening[m_openingLength++] = c;
    const auto begins = [this](const char *opener, int length) {
        return m_openingLength <= length && std::memcmp(m_opening, opener, size_t(m_openingLength)) == 0;
    };
    const bool inContent = m_return == InText;
    if (m_openingLength == 2 && begins(comment, 2)) {
        m_closerSeen = 0;
        m_state = Comment;
    } else if (inContent && m_openingLength == 7 && begins(characterData, 7)) {
        m_closerSeen = 0;
        m_state = Section;
    } else if (!begins(comment, 2) && !(inContent && begins(characterData, 7))) {
        if (inContent) {
            m_quote = 0;
            m_brackets = 0;
        }
        m_state = Declaration;
        const int length = m_openingLength;
        for (int i = 0; i < length && m_state == Declaration; ++i)
            inDeclaration(m_opening[i]);
    }
}

void XmlScanner::inDeclaration(char c)
{
    // A document type's internal subset stands in brackets and holds
    // declarations, comments and processing instructions of its own.
    if (quoted(c))
        return;
    if (c == '[') {
        ++m_brackets;
    } else if (c == ']') {
        --m_brackets;
    } else if (c == '<') {
        m_state = DeclarationOpened;
    } else if (c == '>' && m_brackets <= 0) {
        m_state = InText;
    }
}
