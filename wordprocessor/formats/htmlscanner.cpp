/*
 * Reads HTML one character at a time as a state machine: take() tells at which character a tag,
 * comment, declaration or processing instruction ends. It keeps the kind of markup, where its name
 * stands counted from the '<', and the name lowercased up to a bound. read() runs a fresh scanner
 * over one piece of markup and turns those offsets into positions in the string. After the start
 * tag of a script, style or title not closed by a slash, the scanner stays in raw text until the
 * matching end tag, which it then reads as an ordinary end tag.
 */
#include "private/htmlscanner_p.h"

namespace {

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

} // namespace

// Reads the markup starting at `open`, which must hold a '<'. When the markup never ends, end
// keeps its default, and a name cut off by the string's end runs to that end; for "</p>" at 0 the
// name runs from 2 to 3.
HtmlScanner::Markup HtmlScanner::read(const QString &html, int open)
{
    HtmlScanner scanner;
    scanner.take(QLatin1Char('<'));
    Markup markup;
    const int n = html.size();
    for (int i = open + 1; i < n; ++i) {
        if (scanner.take(html.at(i))) {
            markup.end = i;
            break;
        }
    }
    markup.kind = scanner.kind();
    if (markup.kind == StartTag || markup.kind == EndTag) {
        markup.nameStart = qMin(n, open + scanner.nameStart());
        markup.nameEnd = scanner.nameRead() ? open + scanner.nameEnd() : n;
        markup.name = html.mid(markup.nameStart, markup.nameEnd - markup.nameStart).toLower();
    }
    return markup;
}

bool HtmlScanner::holdsRawText(QStringView name)
{
    return name == QStringView(u"script") || name == QStringView(u"style") || name == QStringView(u"title");
}

// Returns the index of the '<' of the element's end tag, matched in any case, or -1 when none
// follows; nothing after the name is checked, as in the RawText state.
int HtmlScanner::rawTextEnd(const QString &html, int from, const QString &name)
{
    return html.indexOf(QLatin1String("</") + name, from, Qt::CaseInsensitive);
}

bool HtmlScanner::take(QChar c)
{
    // m_previous is set only after the step, so finish() sees the character before the '>', which
    // is how a self-closing slash is told.
    const bool ended = step(c);
    m_previous = c;
    return ended;
}

bool HtmlScanner::step(QChar c)
{
    ++m_taken;
    switch (m_state) {
    case InText:
        if (c == QLatin1Char('<')) {
            m_state = Opened;
            // m_taken counts the characters after the '<', so the name's start and end are offsets
            // from it: in "<p>" the name runs from 1 to 2.
            m_taken = 0;
            m_nameStart = m_nameEnd = 0;
            m_nameLength = 0;
            m_nameRead = false;
            m_slash = false;
            m_kind = StartTag;
        }
        return false;
    case RawText:
        // m_count is how much of "</name" has matched so far; a '<' that breaks a match starts a
        // new one, so "<</style" still matches.
        if (c.toLower() == m_rawEnd.at(m_count)) {
            if (++m_count == m_rawEnd.size()) {
                // The end tag goes on as any other would.
                m_kind = EndTag;
                // The offsets are set as if EndTagName had read the name, with m_count - 1 the
                // offset of its last character, so the next character ends the name.
                m_taken = m_count - 1;
                m_nameStart = 2;
                m_nameLength = m_rawEnd.size() - 2;
                std::copy(m_rawEnd.cbegin() + 2, m_rawEnd.cend(), m_name);
                m_state = EndTagName;
            }
        } else {
            m_count = c == QLatin1Char('<') ? 1 : 0;
        }
        return false;
    case Opened:
        if (c.isSpace())
            return false;
        if (c == QLatin1Char('!')) {
            m_state = Bang;
        } else if (c == QLatin1Char('?')) {
            m_kind = Instruction;
            m_state = ToEnd;
        } else if (c == QLatin1Char('/')) {
            m_kind = EndTag;
            m_nameStart = m_taken + 1;
            m_state = EndTagName;
        } else {
            m_nameStart = m_taken;
            m_state = TagName;
            return inTagName(c, false);
        }
        return false;
    case Bang:
        if (c == QLatin1Char('-')) {
            m_state = BangDash;
            return false;
        }
        m_kind = Declaration;
        m_state = ToEnd;
        return end(c);
    case BangDash:
        if (c == QLatin1Char('-')) {
            m_kind = Comment;
            // The two dashes of "<!--" already count, so "<!-->" ends the comment at once; inside
            // it, m_count holds the dashes just seen, capped at two, and a '>' after two of them
            // ends it.
            m_count = 2;
            m_state = InComment;
            return false;
        }
        m_kind = Declaration;
        m_state = ToEnd;
        return end(c);
    case InComment:
        if (c == QLatin1Char('>') && m_count >= 2)
            return finish();
        m_count = c == QLatin1Char('-') ? qMin(m_count + 1, 2) : 0;
        return false;
    case ToEnd:
        return end(c);
    case TagName:
        return inTagName(c, false);
    case EndTagName:
        return inTagName(c, true);
    case NameSlash:
        // A slash ends the name only right before the tag's end.
        if (c == QLatin1Char('>')) {
            // The name ends at the slash, and finish() finds the slash before the '>', so "<br/>"
            // is the self-closing tag "br"; a slash followed by anything else stays in the name,
            // as in "a/b".
            m_nameEnd = m_taken - 1;
            m_nameRead = true;
            return finish();
        }
        if (m_nameLength <= MaxName)
            m_name[qMin(m_nameLength++, int(MaxName))] = QLatin1Char('/');
        m_state = m_kind == EndTag ? EndTagName : TagName;
        return inTagName(c, m_kind == EndTag);
    default:
        return attribute(c);
    }
}

bool HtmlScanner::inTagName(QChar c, bool closing)
{
    if (c.isSpace() || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')) {
        m_nameEnd = m_taken;
        m_nameRead = true;
        // An end tag's attributes are not read: it ends at the first '>'.
        if (closing) {
            m_state = ToEnd;
            return end(c);
        }
        m_state = AttributeSpace;
        return attribute(c);
    }
    if (c == QLatin1Char('/')) {
        m_state = NameSlash;
        return false;
    }
    // A name longer than any looked for is kept one character longer than
    // the longest, to name none of them.
    if (m_nameLength <= MaxName)
        m_name[qMin(m_nameLength++, int(MaxName))] = c.toLower();
    return false;
}

bool HtmlScanner::attribute(QChar c)
{
    // Qt reads an attribute's name and its value as words, each quoted or
    // running to white space, '>', '<' or '='. Where no name can be read,
    // the attributes end and the tag with the first '>'.
    switch (m_state) {
    case AttributeSpace:
        // A slash stands where no name can be read, not where a value can.
        return wordStart(c, QuotedKey, c == QLatin1Char('/') ? ToEnd : Key);
    case Key:
        return inWord(c, AfterKey, ValueSpace);
    case QuotedKey:
        if (c == m_quote)
            m_state = AfterKey;
        return false;
    case AfterKey:
        if (c.isSpace())
            return false;
        if (c == QLatin1Char('=')) {
            m_state = ValueSpace;
            return false;
        }
        m_state = AttributeSpace;
        return attribute(c);
    case ValueSpace:
        return wordStart(c, QuotedValue, Value);
    case Value:
        return inWord(c, AttributeSpace, ToEnd);
    // A '>' inside quotes does not end the tag: <a title="x>y"> ends at its last '>'.
    case QuotedValue:
        if (c == m_quote)
            m_state = AttributeSpace;
        return false;
    default:
        return false;
    }
}

bool HtmlScanner::wordStart(QChar c, State quoted, State bare)
{
    if (c.isSpace())
        return false;
    if (c == QLatin1Char('>'))
        return finish();
    if (isQuote(c)) {
        m_quote = c;
        m_state = quoted;
    } else {
        m_state = c == QLatin1Char('<') || c == QLatin1Char('=') ? ToEnd : bare;
    }
    return false;
}

bool HtmlScanner::inWord(QChar c, State afterSpace, State afterEquals)
{
    if (c == QLatin1Char('>'))
        return finish();
    if (c.isSpace())
        m_state = afterSpace;
    else if (c == QLatin1Char('='))
        m_state = afterEquals;
    else if (c == QLatin1Char('<'))
        m_state = ToEnd;
    return false;
}

bool HtmlScanner::end(QChar c)
{
    return c == QLatin1Char('>') && finish();
}

bool HtmlScanner::finish()
{
    m_slash = m_previous == QLatin1Char('/');
    m_state = InText;
    // Only a name within MaxName can match, and a slash right before the '>' keeps the element
    // from holding raw text, so "<script/>" is read as an empty tag.
    if (m_kind == StartTag && !m_slash && m_nameLength <= MaxName && holdsRawText(QStringView(m_name, m_nameLength))) {
        m_rawEnd = QLatin1String("</") + name();
        m_count = 0;
        m_state = RawText;
    }
    return true;
}
