#include "formats/htmlmarkup.h"

#include "formats/documentlimits.h"
#include "formats/listdocument.h"
#include "formats/qtprivateguard.h"
#include "formats/storabletext.h"
#include "private/htmlmarkruns_p.h"
#include "private/htmlscanner_p.h"
#include "private/htmltags_p.h"
#include "private/htmltablespans_p.h"
#include "private/documentlimits_p.h"
#include "private/wholefragment_p.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtGui/private/qtextdocument_p.h>

#include <type_traits>

#include <memory>

namespace {

using HtmlTags::isOneOf;

// Elements that nest nothing but the empty ones: those whose end tag HTML
// lets the next element imply (a paragraph, a list item, a cell).
constexpr const char *ImpliedEndElements[] = {
    "p", "li", "dt", "dd", "tr", "td", "th", "option", "thead", "tbody", "tfoot", "colgroup",
};

// Paragraphs before which a piece may start: Qt imports a piece that starts
// with one of them as it would import the whole (one starting with a table,
// a list or a rule gets an empty paragraph ahead of it).
constexpr const char *PieceElements[] = {
    "p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote", "center", "address",
};

// The parts of a table that a flattened table loses. Its cells and caption
// become paragraphs, and so does what follows it; nothing of it nests, so
// that Qt's parser does not take the time deep nesting costs it.
constexpr const char *TableParts[] = {
    "tr", "thead", "tbody", "tfoot", "col", "colgroup",
};

// Characters at which Qt starts a line in text, as themselves or as
// character references: the paragraph separator and the frame markers start
// a paragraph, the line separator a line of its own in the paragraph. A
// document holds no more lines than the longest text, whatever makes them.
bool isBreakCharacter(uint code)
{
    return code == QChar::ParagraphSeparator || code == QChar::LineSeparator || code == 0xFDD0 || code == 0xFDD1;
}

// Characters at which Qt starts a paragraph in text.
bool startsParagraph(uint code)
{
    return code == QChar::ParagraphSeparator || code == 0xFDD0 || code == 0xFDD1;
}

// A reference (such as "&amp;") is one character of text; one without its
// semicolon close by is its characters.
constexpr int LongestReference = 32;

// The numeric character reference that starts at `at` (with "&#"): the
// code point it names, capped above the last one, and where it ends (after
// its semicolon, if any). False when no digit follows.
bool characterReference(const QString &html, int at, uint *code, int *end)
{
    const int n = html.size();
    const bool hex = at + 2 < n && (html.at(at + 2) == QLatin1Char('x') || html.at(at + 2) == QLatin1Char('X'));
    const int digits = at + (hex ? 3 : 2);
    int j = digits;
    *code = 0;
    // Leading zeros may make a reference as long as they like.
    for (; j < n; ++j) {
        const int value = HtmlTags::digitValue(html.at(j), hex);
        if (value < 0)
            break;
        *code = qMin<uint>(*code * (hex ? 16 : 10) + uint(value), 0x110000);
    }
    if (j < n && html.at(j) == QLatin1Char(';'))
        ++j;
    *end = j;
    return j > digits;
}

// The markup with nothing in it that makes a character a document may not
// hold (StorableText): Qt's importer turns every numeric character
// reference into what it names, a lone surrogate or a control character
// too, in text and in attributes alike. Such references name U+FFFD
// instead, and such characters written as themselves become U+FFFD.
QString storableMarkup(const QString &html)
{
    const QString text = StorableText::cleaned(html);
    QString result;
    int copied = 0;
    for (int i = text.indexOf(QLatin1String("&#")); i >= 0; i = text.indexOf(QLatin1String("&#"), i + 2)) {
        uint code;
        int end;
        if (!characterReference(text, i, &code, &end) || StorableText::isStorable(code))
            continue;
        result += text.midRef(copied, i - copied);
        result += QLatin1String("&#xFFFD;");
        copied = end;
    }
    if (copied == 0)
        return text;
    result += text.midRef(copied);
    return result;
}

// The markup with every line height in its styles at most ten lines, or a
// thousand pixels. Qt's layout of lines a thousand times their height never
// ends once they come near its page's end, and such lines show no text.
QString boundedLineHeights(const QString &html)
{
    const QLatin1String property("line-height");
    int at = html.indexOf(property, 0, Qt::CaseInsensitive);
    if (at < 0)
        return html;
    QString result;
    int copied = 0;
    for (; at >= 0; at = html.indexOf(property, at + property.size(), Qt::CaseInsensitive)) {
        int i = at + property.size();
        while (i < html.size() && html.at(i).isSpace())
            ++i;
        if (i >= html.size() || html.at(i) != QLatin1Char(':'))
            continue;
        ++i;
        while (i < html.size() && html.at(i).isSpace())
            ++i;
        const int start = i;
        while (i < html.size() && (html.at(i).isDigit() || html.at(i) == QLatin1Char('.')))
            ++i;
        bool ok = false;
        const double value = html.midRef(start, i - start).toDouble(&ok);
        if (!ok)
            continue;
        const bool percent = html.midRef(i, 1) == QLatin1String("%");
        const bool pixels = html.midRef(i, 2).compare(QLatin1String("px"), Qt::CaseInsensitive) == 0;
        const double limit = percent ? DocumentLimits::MaxLineHeightPercent
                                     : pixels ? DocumentLimits::MaxLineHeightPixels : DocumentLimits::MaxLineHeightLines;
        if (value <= limit)
            continue;
        result += html.midRef(copied, start - copied);
        result += QString::number(limit);
        copied = i;
    }
    if (copied == 0)
        return html;
    result += html.midRef(copied);
    return result;
}

qint64 breakCharacters(const QString &html)
{
    qint64 count = 0;
    const int n = html.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = html.at(i);
        if (isBreakCharacter(c.unicode())) {
            ++count;
        } else if (c == QLatin1Char('&') && i + 2 < n && html.at(i + 1) == QLatin1Char('#')) {
            uint code;
            int end;
            if (characterReference(html, i, &code, &end) && isBreakCharacter(code))
                ++count;
        }
    }
    return count;
}

// The text of an element whose text HTML reads as no markup (a script, a
// style sheet, a title), as Qt's importer is to be given it. Qt reads tags
// in it: a "<" there (a comparison in a script) makes it take the element's
// end tag for part of a tag, and all that follows for the element's hidden
// text. Such a "<" is written as the reference Qt turns back into it; a
// comment closed within the text stays, which Qt leaves out as before.
QString rawText(const QStringRef &text)
{
    const QLatin1String commentStart("<!--");
    const QLatin1String commentEnd("-->");
    QString result;
    int copied = 0;
    for (int at = text.indexOf(QLatin1Char('<')); at >= 0; at = text.indexOf(QLatin1Char('<'), at + 1)) {
        if (text.mid(at, commentStart.size()) == commentStart) {
            const int close = text.indexOf(commentEnd, at + commentStart.size());
            if (close >= 0) {
                at = close;
                continue;
            }
        }
        result += text.mid(copied, at - copied);
        result += QLatin1String("&lt;");
        copied = at + 1;
    }
    if (copied == 0)
        return text.toString();
    result += text.mid(copied);
    return result;
}

// Whether the tag's name is an element's to HTML, which reads a "<" that no
// letter follows as text, a declaration or a processing instruction.
bool namesElement(const QString &name)
{
    const ushort first = name.isEmpty() ? 0 : (name.at(0).unicode() | 0x20);
    return first >= 'a' && first <= 'z';
}

static_assert(std::is_same<decltype(QTextDocumentPrivate::parsedDefaultStyleSheet), QCss::StyleSheet>::value,
              "QTextDocumentPrivate differs from the one giveStyleSheet() was written for");

// Gives `document` the default style sheet of `parsed`, for Qt's importer,
// which reads only the parsed rules. Where Qt's private classes may be used
// those are shared, as Qt shares them between copies; elsewhere the sheet is
// parsed again. Whether it was.
bool giveStyleSheet(QTextDocument *document, const QTextDocument &parsed)
{
    if (parsed.defaultStyleSheet().isEmpty())
        return false;
    if (!QtPrivateGuard::allowed()) {
        document->setDefaultStyleSheet(parsed.defaultStyleSheet());
        return true;
    }
    QTextDocumentPrivate *to = document->docHandle();
    const QTextDocumentPrivate *from = parsed.docHandle();
    to->parsedDefaultStyleSheet = from->parsedDefaultStyleSheet;
    return false;
}

} // namespace

HtmlMarkup::HtmlMarkup(const QString &whole, Extent extent)
{
    // The end of markup read so far may cut a reference short, which counts
    // as its characters: it is left to the markup that follows.
    QStringRef markup(&whole);
    if (extent == ReadSoFar) {
        const int reference = whole.lastIndexOf(QLatin1Char('&'));
        if (reference >= 0 && whole.size() - reference <= LongestReference
            && whole.indexOf(QLatin1Char(';'), reference) < 0) {
            markup = whole.leftRef(reference);
            m_followingTail = whole.mid(reference);
        }
    }
    const QString html = HtmlTableSpans::clamped(
            HtmlMarkRuns::bounded(boundedLineHeights(storableMarkup(markup.toString())), &m_removedMarks));
    QSet<int> costlyTables;
    scan(html, {}, &costlyTables);
    // Tables found to cost too much are flattened whole on a second pass.
    if (!costlyTables.isEmpty()) {
        m_html.clear();
        m_pieceStarts.clear();
        m_headEnd = 0;
        m_depth = 0;
        m_paragraphs = 0;
        m_blocks = 0;
        m_cells = 0;
        m_styleSheet.clear();
        m_headStyles.clear();
        m_styleSize = 0;
        m_cut = false;
        scan(html, costlyTables, nullptr);
    }
    // A style (white-space: pre, in an attribute or a style sheet) makes a
    // paragraph of every line of the text it applies to, which the count of
    // elements does not follow.
    m_lines = html.count(QLatin1Char('\n'));
    m_paragraphs += breakCharacters(html);
}

// Copies the text of a style element, from `start` to `end`, within what
// is left of the budget, up to the end of its last rule that fits. One
// ahead of the body's paragraphs is parsed once for all pieces, and one in
// the markup ahead of every piece (`inHead`) is left out of it there.
void HtmlMarkup::keepStyleSheet(const QString &html, int start, int end, int *copied, bool inHead)
{
    m_html += html.midRef(*copied, start - *copied);
    QStringRef css = html.midRef(start, end - start);
    const int room = DocumentLimits::MaxStyleSheetSize - m_styleSize;
    if (css.size() > room)
        css = css.left(css.left(qMax(0, room)).lastIndexOf(QLatin1Char('}')) + 1);
    m_styleSize += css.size();
    const QString text = rawText(css);
    // Qt resolves @import only in a style element of the markup, not in a
    // document's default style sheet: such an element stays in the head
    // that every piece repeats.
    if (m_pieceStarts.isEmpty() && !css.contains(QLatin1String("@import"), Qt::CaseInsensitive)) {
        if (inHead)
            m_headStyles.append({m_html.size(), text.size()});
        m_styleSheet += css;
        m_styleSheet += QLatin1Char('\n');
    }
    m_html += text;
    *copied = end;
}

// Counts what the markup asks of Qt's parser: how deep its elements nest,
// counted as an HTML parser nests them (an end tag closes the innermost open
// element of its name and those inside it, and an end tag without an open
// element of its name closes nothing), how many paragraphs and table cells
// it makes (block elements, and the lines of preformatted text). Meanwhile
// copies the markup with tables nested too deeply flattened, and those that
// start at `costlyTables` flattened whole, cuts lists longer than Qt's own
// lists take in good time, and notes where pieces may start; the outermost
// tables that cost Qt's layout too much go into *costlyFound. Stops once the
// depth passes the limit.
void HtmlMarkup::scan(const QString &html, const QSet<int> &costlyTables, QSet<int> *costlyFound)
{
    QVector<QString> open;
    QHash<QString, int> openCount;
    // The lists open, innermost last, with the items each has had since it
    // (or its last part) started.
    struct OpenList
    {
        int depth;
        QString name;
        QString startTag;
        int items;
    };
    QVector<OpenList> lists;
    const int maxListItems = ListDocument::maxImportedListLength();
    // The outermost table open: where it starts, what it costs Qt's layout
    // so far, and whether it is flattened whole for its cost.
    int tableStart = -1;
    qint64 tableCost = 0;
    bool flattenedWhole = false;
    const auto noteTableCost = [&] {
        if (costlyFound && tableStart >= 0 && tableCost > DocumentLimits::MaxTableLayoutCost)
            costlyFound->insert(tableStart);
        tableStart = -1;
        flattenedWhole = false;
    };
    int copied = 0;
    const auto copyTo = [&](int end) {
        if (end <= copied)
            return;
        m_html += html.midRef(copied, end - copied);
        copied = end;
    };
    // The characters of the paragraph the text is in, and where its markup
    // starts in the copy: a paragraph too long to show is cut off with what
    // follows it before Qt's importer holds it whole.
    qint64 paragraphLength = 0;
    int paragraphStart = 0;
    const auto startParagraph = [&](int at) {
        paragraphLength = 0;
        paragraphStart = m_html.size() + qMax(0, at - copied);
    };
    // White space runs as one character, a reference is one, in preformatted
    // text every line break starts a paragraph.
    const auto takeText = [&](int from, int to) {
        const bool pre = openCount.value(QStringLiteral("pre")) > 0;
        bool space = false;
        for (int k = from; k < to; ++k) {
            const QChar c = html.at(k);
            if (pre && c == QLatin1Char('\n')) {
                ++m_paragraphs;
                startParagraph(k);
                continue;
            }
            // Qt starts a paragraph at these, as themselves or referred to.
            uint code = c.unicode();
            int referenceEnd = k + 1;
            if (c == QLatin1Char('&') && k + 1 < to && html.at(k + 1) == QLatin1Char('#')
                && !characterReference(html, k, &code, &referenceEnd))
                code = c.unicode();
            if (startsParagraph(code) && referenceEnd <= to) {
                startParagraph(k);
                k = referenceEnd - 1;
                space = false;
                continue;
            }
            const bool isSpace = !pre && c.isSpace();
            if (isSpace && space)
                continue;
            space = isSpace;
            if (c == QLatin1Char('&')) {
                const int last = qMin(to - 1, k + LongestReference);
                for (int end = k + 1; end <= last; ++end) {
                    if (html.at(end) == QLatin1Char(';')) {
                        k = end;
                        break;
                    }
                }
            }
            // Told as soon as it is known, whatever follows: the markup read
            // so far cuts where the whole would.
            if (++paragraphLength > DocumentLimits::MaxParagraphLength)
                return false;
        }
        return true;
    };
    const auto cutParagraph = [&](int at) {
        copyTo(at);
        m_html.truncate(paragraphStart);
        while (!m_pieceStarts.isEmpty() && m_pieceStarts.last() >= m_html.size())
            m_pieceStarts.removeLast();
        m_cut = true;
    };
    // An end tag closes the innermost open element of its name and those
    // inside it.
    const auto closeElement = [&](const QString &name) {
        for (;;) {
            const QString innermost = open.takeLast();
            --openCount[innermost];
            if (innermost == name)
                break;
        }
        while (!lists.isEmpty() && lists.last().depth > open.size())
            lists.removeLast();
    };
    // HTML takes a head start tag only before anything else of the head or
    // the body has come, and ends the head where the body begins: at the
    // body's start tag, at an element that no head holds, or at text that is
    // not white space. It ignores every other head tag, where Qt's importer
    // hides all that follows up to the head's end tag. The head's end is
    // written where HTML ends it, and the tags it ignores are left out.
    enum { BeforeHead, InHead, AfterHead } head = BeforeHead;
    // Whether a head has ended and no body's start tag has come since: Qt's
    // importer hides text, and elements it does not know, right after the
    // end of a head that held an element. The body's start tag is written
    // where HTML begins the body.
    bool bodyUnopened = false;
    // Whether text has come: the markup ahead of every piece (the head, the
    // body's start tag) ends before it.
    bool textBegun = false;
    const auto beforeBody = [&] { return m_pieceStarts.isEmpty() && !textBegun; };
    // The body begins at `at`, with its start tag or without.
    const auto beginBody = [&](int at, bool bodyTag) {
        if (head == InHead) {
            copyTo(at);
            m_html += QLatin1String("</head>");
            if (openCount.value(QStringLiteral("head")) > 0)
                closeElement(QStringLiteral("head"));
            if (beforeBody())
                m_headEnd = m_html.size();
            bodyUnopened = true;
        }
        head = AfterHead;
        if (bodyUnopened && !bodyTag) {
            copyTo(at);
            m_html += QLatin1String("<body>");
            if (beforeBody())
                m_headEnd = m_html.size();
        }
        bodyUnopened = false;
    };
    // Within the elements that hold content a head keeps to itself, nothing
    // begins the body.
    const auto inHeadContainer = [&] {
        return openCount.value(QStringLiteral("noscript")) > 0 || openCount.value(QStringLiteral("noframes")) > 0
                || openCount.value(QStringLiteral("template")) > 0;
    };
    // Text that is not white space.
    const auto isText = [&](int from, int to) {
        if (inHeadContainer())
            return false;
        for (int k = from; k < to; ++k) {
            if (!HtmlTags::isHtmlSpace(html.at(k)))
                return true;
        }
        return false;
    };
    int i = 0;
    int textStart = 0;
    while ((i = html.indexOf(QLatin1Char('<'), i)) >= 0) {
        if (!textBegun && isText(textStart, i)) {
            beginBody(textStart, false);
            textBegun = true;
        }
        if (!takeText(textStart, i)) {
            cutParagraph(i);
            return;
        }
        const int tagStart = i;
        const HtmlScanner::Markup markup = HtmlScanner::read(html, tagStart);
        // Markup left open takes all that follows.
        if (markup.end < 0) {
            textStart = html.size();
            break;
        }
        const int end = markup.end;
        i = end + 1;
        textStart = i;
        const bool closing = markup.kind == HtmlScanner::EndTag;
        // A declaration (a document type) shows nothing; Qt passes over it
        // as HTML does, up to its first '>'.
        if (markup.kind == HtmlScanner::Declaration)
            continue;
        if (!closing && markup.kind != HtmlScanner::StartTag) {
            // Nor does a comment or a processing instruction, which Qt's
            // importer reads otherwise than HTML does: a comment such as
            // "<!---->" as one that never ends, an instruction as an element
            // that holds all that follows. They are left out.
            copyTo(tagStart);
            copied = i;
            continue;
        }
        const QString &name = markup.name;
        if (name.isEmpty())
            continue;

        if (name == QLatin1String("head")) {
            if (closing ? head == AfterHead : head != BeforeHead) {
                copyTo(tagStart);
                copied = i;
                continue;
            }
            bodyUnopened = closing && head == InHead;
            head = closing || html.at(end - 1) == QLatin1Char('/') ? AfterHead : InHead;
        } else if (!closing && namesElement(name) && name != QLatin1String("html") && !HtmlTags::isHeadElement(name)
                   && !inHeadContainer()) {
            beginBody(tagStart, name == QLatin1String("body"));
        }

        const int tables = openCount.value(QStringLiteral("table")) + (!closing && name == QLatin1String("table"));
        if (tables == 1 && !closing && name == QLatin1String("table")) {
            tableStart = tagStart;
            tableCost = 0;
            flattenedWhole = costlyTables.contains(tagStart);
        }
        const bool flattened = flattenedWhole || tables > DocumentLimits::MaxTableNesting;
        // A block's start or end tag ends the paragraph before it; the
        // body's start tag starts the first.
        if (HtmlTags::isBlockElement(name))
            startParagraph(tagStart);
        else if (!closing && name == QLatin1String("body"))
            startParagraph(i);
        // A line break makes a line of its own after the paragraph's first;
        // alone, it is how an empty paragraph is written.
        if (!closing && name == QLatin1String("br")) {
            if (paragraphLength > 0)
                ++m_paragraphs;
            ++paragraphLength;
        }
        if (!closing && HtmlTags::isBlockElement(name)) {
            ++m_paragraphs;
            ++m_blocks;
            if ((name == QLatin1String("td") || name == QLatin1String("th")) && tables <= DocumentLimits::MaxTableNesting)
                ++m_cells;
            // Paragraphs of tables flattened for their depth stay in the
            // cell around them.
            if (tables > 0)
                tableCost += qint64(1) << (qMin(tables, DocumentLimits::MaxTableNesting) - 1);
            // The elements open are those around the body and the tables
            // flattened, which are no longer there.
            const int outerElements = openCount.value(QStringLiteral("html")) + openCount.value(QStringLiteral("body"))
                    + (flattenedWhole ? openCount.value(QStringLiteral("table")) : 0);
            if (isOneOf(name, PieceElements) && open.size() == outerElements) {
                copyTo(tagStart);
                m_pieceStarts.append(m_html.size());
            }
        }
        if (flattened) {
            const bool cell = name == QLatin1String("td") || name == QLatin1String("th")
                    || name == QLatin1String("caption");
            if (cell || name == QLatin1String("table") || isOneOf(name, TableParts)) {
                copyTo(tagStart);
                if (name == QLatin1String("table") || (cell && !closing))
                    m_html += QLatin1String("<p>");
                copied = i;
            }
        }
        if (!closing && name == QLatin1String("li") && !lists.isEmpty()) {
            // A list too long goes on as a new one, where it can close
            // with nothing else open in it.
            OpenList &list = lists.last();
            if (++list.items > maxListItems && list.depth == open.size()) {
                copyTo(tagStart);
                m_html += QLatin1String("</") + list.name + QLatin1Char('>') + list.startTag;
                list.items = 1;
            }
        }
        if (beforeBody() && ((!closing && name == QLatin1String("body")) || (closing && name == QLatin1String("head")))) {
            copyTo(i);
            m_headEnd = m_html.size();
        }

        if (HtmlTags::isVoidElement(name)) {
            // Qt's importer ends few of them at their start tag; the others
            // end where HTML ends them, at once.
            if (!closing && !HtmlTags::isEndedByQt(name) && html.at(end - 1) != QLatin1Char('/') && copied <= tagStart) {
                copyTo(i);
                m_html += QLatin1String("</") + name + QLatin1Char('>');
            }
            continue;
        }
        if (isOneOf(name, ImpliedEndElements))
            continue;
        if (closing) {
            if (openCount.value(name) == 0)
                continue;
            closeElement(name);
            if (name == QLatin1String("table") && openCount.value(name) == 0)
                noteTableCost();
            continue;
        }
        if (html.at(end - 1) == QLatin1Char('/'))
            continue;
        if (HtmlScanner::holdsRawText(name)) {
            // Their text is no markup and no text of the document.
            const int close = HtmlScanner::rawTextEnd(html, i, name);
            if (close < 0)
                break;
            if (name == QLatin1String("style")) {
                keepStyleSheet(html, i, close, &copied, beforeBody());
            } else {
                copyTo(i);
                m_html += rawText(html.midRef(i, close - i));
                copied = close;
            }
            i = close;
            textStart = i;
            if (beforeBody() && name == QLatin1String("style")) {
                const int styleEnd = HtmlScanner::read(html, close).end;
                copyTo(styleEnd < 0 ? html.size() : styleEnd + 1);
                m_headEnd = m_html.size();
            }
            continue;
        }
        open.append(name);
        ++openCount[name];
        if (name == QLatin1String("ol") || name == QLatin1String("ul"))
            lists.append({open.size(), name, html.mid(tagStart, i - tagStart), 0});
        m_depth = qMax(m_depth, open.size());
        if (m_depth > DocumentLimits::MaxElementDepth)
            break;
    }
    noteTableCost();
    if (i < 0 && !textBegun && isText(textStart, html.size()))
        beginBody(textStart, false);
    if (i < 0 && !takeText(textStart, html.size())) {
        cutParagraph(html.size());
        return;
    }
    copyTo(html.size());
}

void HtmlMarkup::countFollowing(const QString &piece, bool last)
{
    const QString text = m_followingTail + piece;
    int end = text.size();
    const int reference = text.lastIndexOf(QLatin1Char('&'));
    if (!last && reference >= 0 && end - reference <= LongestReference)
        end = reference;
    const QString counted = text.left(end);
    m_lines += counted.count(QLatin1Char('\n'));
    m_paragraphs += breakCharacters(counted);
    m_followingTail = text.mid(end);
}

int HtmlMarkup::maxTableNesting()
{
    return DocumentLimits::MaxTableNesting;
}

QString HtmlMarkup::refusal() const
{
    if (m_depth > DocumentLimits::MaxElementDepth)
        return DocumentLimits::tooDeepText();
    // Block elements and lines together may come to twice the paragraphs, as
    // a saved document's own lines do (one line to a paragraph, and a few
    // for the head).
    if (m_paragraphs > DocumentLimits::MaxParagraphs || m_cells > DocumentLimits::MaxTableCells
        || m_blocks + m_lines > 2 * DocumentLimits::MaxTextParagraphs + DocumentLimits::HtmlHeadLines)
        return DocumentLimits::tooLargeText();
    return QString();
}

QString HtmlMarkup::cutReason() const
{
    if (!m_cut)
        return QString();
    return tr("It has a paragraph longer than the editor shows: at most %1 characters. The text from there on is "
              "left out.")
            .arg(QLocale().toString(DocumentLimits::MaxParagraphLength));
}

// The starts of the pieces after the first. Each piece holds at least
// HtmlPieceSize characters or HtmlPieceParagraphs paragraphs, fewer by as
// much as the style sheet is longer than HtmlPieceStyleUnit, since Qt
// matches its every rule against every element.
QVector<int> HtmlMarkup::cuts() const
{
    using namespace DocumentLimits;
    const qint64 scale = qMax<qint64>(HtmlPieceStyleUnit, m_styleSize);
    const qint64 pieceSize = qMax<qint64>(MinHtmlPieceSize, HtmlPieceSize * HtmlPieceStyleUnit / scale);
    const qint64 pieceParagraphs =
            qMax<qint64>(MinHtmlPieceParagraphs, HtmlPieceParagraphs * HtmlPieceStyleUnit / scale);
    QVector<int> cuts;
    int last = 0;
    int paragraphs = 0;
    for (int start : m_pieceStarts) {
        ++paragraphs;
        if ((start - last >= pieceSize || paragraphs >= pieceParagraphs) && start > m_headEnd) {
            cuts.append(start);
            last = start;
            paragraphs = 0;
        }
    }
    return cuts;
}

qint64 HtmlMarkup::insert(QTextCursor &cursor, const std::function<void()> &between) const
{
    const QVector<int> starts = cuts();
    // The head goes ahead of every piece without its style sheet, which is
    // parsed once and given to the document each piece is imported into.
    QString head;
    int copied = 0;
    for (const auto &style : m_headStyles) {
        head += m_html.midRef(copied, style.first - copied);
        copied = style.first + style.second;
    }
    head += m_html.midRef(copied, m_headEnd - copied);
    QTextDocument sheet;
    sheet.setDefaultStyleSheet(m_styleSheet);
    qint64 parsed = m_styleSheet.size();
    int from = m_headEnd;
    for (int n = 0; n <= starts.size(); ++n) {
        const int to = n < starts.size() ? starts.at(n) : m_html.size();
        QString piece = head;
        piece += m_html.midRef(from, to - from);
        // White space between paragraphs is none, but at the end of a
        // piece Qt keeps it.
        if (n < starts.size()) {
            int keep = piece.size();
            while (keep > 0 && piece.at(keep - 1).isSpace())
                --keep;
            piece.truncate(keep);
        }
        // A piece imported as a document of its own keeps the formats of its
        // first paragraph, which one inserted at the cursor would give up to
        // the paragraph it is inserted into.
        // Qt reads the style sheets the markup names as it imports it: from
        // regular files within budgets only, those of the target document
        // when it has them.
        auto imported = std::make_unique<ListDocument>(cursor.document());
        if (giveStyleSheet(imported.get(), sheet))
            parsed += m_styleSheet.size();
        imported->setHtml(piece);
        parsed += piece.size();
        if (n > 0) {
            if (between)
                between();
            cursor.insertBlock(imported->begin().blockFormat(), imported->begin().charFormat());
        }
        cursor.insertFragment(WholeFragment::of(std::move(imported)));
        from = to;
    }
    return parsed;
}
