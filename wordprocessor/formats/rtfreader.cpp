/*
 * Reads an RTF stream into the document at a QTextCursor. A tokenizer yields groups, control words
 * and text. readGroups dispatches each control word through the current destination's table of
 * handlers, saving and restoring a state (formats, font, skip count, destination, ignore flags) at
 * every group. Text is decoded with the codec of the document's code page or of the current font,
 * held in pendingText, and flushed into the cursor against a budget of paragraphs and characters.
 * Footnotes, stylesheet entries and heading styles each keep their own state. readData is the
 * entry point, and any QString thrown on the way ends the read as errorText.
 */
#include "formats/rtfreader.h"

#include "formats/storabletext.h"
#include "private/documentlimits_p.h"
#include "private/documentnotes_p.h"
#include "private/paragraphhold_p.h"
#include "private/rtftokenizer_p.h"
#include "private/unicodetext_p.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextBlock>
#include <QTextCodec>

#include <algorithm>
#include <cmath>

namespace {

// Fallback bytes skipped after a \u character: no code page needs more than
// four for one character; a larger count would swallow the text after it.
constexpr int MaxSkipCount = 8;

// Control words that may follow \* without starting a destination: the
// character, section and table styles that producers apply in the text.
const char *const NonDestinationWords[] = { "cs", "ds", "ts" };

// 720 twips make half an inch, one indent step here.
constexpr int TwipsPerIndent = 720;

// Bold and italic of the complex scripts (\ab, \ai), Kannada among them, as
// they are read; they travel with the format through groups and styles but
// never reach the document: shownFormat() folds them into bold and italic.
constexpr int AssociatedBoldProperty = QTextFormat::UserProperty + 0x100;
constexpr int AssociatedItalicProperty = QTextFormat::UserProperty + 0x101;

// A run holds characters of both kinds: the twin or the plain word makes it
// bold (italic); only when neither does does an explicit off count.
QTextCharFormat shownFormat(QTextCharFormat format)
{
    // For example, \b0\ab1 shows bold and \b\ab0 shows bold too. Only when both are off is the
    // weight set to normal.
    if (format.hasProperty(AssociatedBoldProperty)) {
        const bool bold = format.boolProperty(AssociatedBoldProperty)
            || (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::Bold);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.clearProperty(AssociatedBoldProperty);
    }
    if (format.hasProperty(AssociatedItalicProperty)) {
        format.setFontItalic(format.boolProperty(AssociatedItalicProperty) || format.fontItalic());
        format.clearProperty(AssociatedItalicProperty);
    }
    return format;
}

// One row of the \fcharset table: the charset number and a name for QTextCodec::codecForName.
struct CharsetCodec
{
    int charset;
    const char *codec;
};

// \fcharset values and the codecs that decode text in such a font.
constexpr CharsetCodec fontCharsets[] = {
    { 0, "CP1252" },      { 1, "CP1252" },    { 77, "Apple Roman" }, { 128, "Shift-JIS" },
    { 129, "eucKR" },     { 130, "CP1361" },  { 134, "GB2312" },     { 136, "Big5-HKSCS" },
    { 161, "CP1253" },    { 162, "CP1254" },  { 163, "CP1258" },     { 177, "CP1255" },
    { 178, "CP1256" },    { 186, "CP1257" },  { 204, "CP1251" },     { 222, "CP874" },
    { 238, "CP1250" },    { 255, "CP850" },
};

// A linear search. Null for an unlisted charset, so setFontCharset leaves that font without a
// codec of its own.
const char *codecNameForCharset(int charset)
{
    for (const CharsetCodec &entry : fontCharsets) {
        if (entry.charset == charset)
            return entry.codec;
    }
    return nullptr;
}

// Thrown as a QString; readData keeps it as errorText.
QString notSupported()
{
    return QCoreApplication::translate("RtfReader", "Not a supported RTF file.");
}

// Lets readGroups see a break word right after a paragraph's end without opening a paragraph for
// it.
bool isBreakWord(const QByteArray &word)
{
    return word == "page" || word == "sect" || word == "column";
}

// Thrown by pushState once the stack reaches its depth limit.
QString nestedTooDeeply()
{
    return QCoreApplication::translate("RtfReader", "The document is nested too deeply.");
}

// The text without control characters below the tab: they carry nothing a
// document shows (list definitions and binary data hold them), and would
// reach other programs through a saved file.
QString withoutControlCharacters(const QString &text)
{
    // U+0000 to U+0008 only. Tab, line feed and carriage return stay.
    const auto isControl = [](QChar c) { return c.unicode() < 0x09; };
    // With nothing to remove, the same string is returned without a copy being made.
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString result = text;
    result.resize(int(std::remove_if(result.begin(), result.end(), isControl) - result.begin()));
    return result;
}

} // namespace

// Function-local statics, so every reader shares these three tables. fillDestinations fills each
// one only while it is empty.
RtfReader::Destination &RtfReader::mainDestination()
{
    static Destination destination;
    return destination;
}

RtfReader::Destination &RtfReader::stylesheetDestination()
{
    static Destination destination;
    return destination;
}

RtfReader::Destination &RtfReader::headingDestination()
{
    static Destination destination;
    return destination;
}

void RtfReader::fillDestinations()
{
    // One table row: the control word, its handler, and the value passed when the word carries no
    // number of its own.
    struct Word
    {
        const char *name;
        void (RtfReader::*callback)(int);
        int value;
    };
    using R = RtfReader;
    // For example, \b passes 1 and \b0 passes 0, since a number in the token wins. \ansi passes
    // 1252 to setCodePage, while \ansicpg takes its number from the token.
    static constexpr Word mainWords[] = {
        { "\\", &R::insertSymbol, 0x005C },
        { "_", &R::insertSymbol, 0x2011 },
        { "{", &R::insertSymbol, 0x007B },
        { "|", &R::insertSymbol, 0x00B7 },
        { "}", &R::insertSymbol, 0x007D },
        { "~", &R::insertSymbol, 0x00A0 },
        { "-", &R::insertSymbol, 0x00AD },
        { "bullet", &R::insertSymbol, 0x2022 },
        { "emdash", &R::insertSymbol, 0x2014 },
        { "emspace", &R::insertSymbol, 0x2003 },
        { "endash", &R::insertSymbol, 0x2013 },
        { "lquote", &R::insertSymbol, 0x2018 },
        { "line", &R::insertSymbol, 0x2028 },
        { "ltrmark", &R::insertSymbol, 0x200E },
        { "qmspace", &R::insertSymbol, 0x2004 },
        { "rdblquote", &R::insertSymbol, 0x201D },
        { "rquote", &R::insertSymbol, 0x2019 },
        { "rtlmark", &R::insertSymbol, 0x200F },
        { "tab", &R::insertSymbol, 0x0009 },
        { "zwj", &R::insertSymbol, 0x200D },
        { "zwnj", &R::insertSymbol, 0x200C },
        { "enspace", &R::insertSymbol, 0x2002 },
        { "ldblquote", &R::insertSymbol, 0x201C },

        { "'", &R::insertHexSymbol, 0 },
        { "u", &R::insertUnicodeSymbol, 0 },
        { "uc", &R::setSkipCount, 0 },
        { "par", &R::endBlock, 0 },
        { "cell", &R::endCell, 0 },
        { "nestcell", &R::endCell, 0 },
        { "row", &R::endRow, 0 },
        { "nestrow", &R::endRow, 0 },
        { "page", &R::endBlock, 0 },
        { "sect", &R::endBlock, 0 },
        { "column", &R::endBlock, 0 },
        { "footnote", &R::beginFootnote, 0 },
        { "chftn", &R::insertFootnoteMark, 0 },
        { "\n", &R::endBlock, 0 },
        { "\r", &R::endBlock, 0 },
        { "pard", &R::resetBlockFormat, 0 },
        { "plain", &R::resetCharFormat, 0 },
        { "qc", &R::setAlignment, int(Qt::AlignHCenter) },
        { "qj", &R::setAlignment, int(Qt::AlignJustify) },
        { "ql", &R::setAlignment, int(Qt::AlignLeft | Qt::AlignAbsolute) },
        { "qr", &R::setAlignment, int(Qt::AlignRight | Qt::AlignAbsolute) },
        { "li", &R::setIndent, 0 },
        { "ltrpar", &R::setLayoutDirection, int(Qt::LeftToRight) },
        { "rtlpar", &R::setLayoutDirection, int(Qt::RightToLeft) },
        { "b", &R::setBold, 1 },
        { "i", &R::setItalic, 1 },
        { "ab", &R::setAssociatedBold, 1 },
        { "ai", &R::setAssociatedItalic, 1 },
        { "strike", &R::setStrikeOut, 1 },
        { "striked", &R::setStrikeOut, 1 },
        { "ul", &R::setUnderline, 1 },
        { "uld", &R::setUnderline, 1 },
        { "uldash", &R::setUnderline, 1 },
        { "uldashd", &R::setUnderline, 1 },
        { "uldb", &R::setUnderline, 1 },
        { "ulth", &R::setUnderline, 1 },
        { "ulw", &R::setUnderline, 1 },
        { "ulwave", &R::setUnderline, 1 },
        { "ulhwave", &R::setUnderline, 1 },
        { "ululdbwave", &R::setUnderline, 1 },
        { "ulnone", &R::setUnderline, 0 },
        { "sub", &R::setVerticalAlignment, int(QTextCharFormat::AlignSubScript) },
        { "super", &R::setVerticalAlignment, int(QTextCharFormat::AlignSuperScript) },
        { "nosupersub", &R::setVerticalAlignment, int(QTextCharFormat::AlignNormal) },
        { "outlinelevel", &R::setHeadingLevel, 0 },
        { "ansicpg", &R::setCodePage, 0 },
        { "ansi", &R::setCodePage, 1252 },
        { "mac", &R::setCodePage, 10000 },
        { "pc", &R::setCodePage, 850 },
        { "pca", &R::setCodePage, 850 },
        { "deff", &R::setFont, 0 },
        { "f", &R::setFont, 0 },
        { "cpg", &R::setFontCodePage, 0 },
        { "fcharset", &R::setFontCharset, 0 },
        { "stylesheet", &R::readStylesheet, 0 },
        { "s", &R::applyStyle, 0 },
        { "filetbl", &R::ignoreGroup, 0 },
        { "colortbl", &R::ignoreGroup, 0 },
        { "info", &R::ignoreGroup, 0 },
        { "pict", &R::ignoreGroup, 0 },
        { "*", &R::markIgnorable, 0 },
        // Headers and footers belong to the page, not to the text; list
        // definitions and nested-table fallbacks repeat what the text has.
        { "header", &R::ignoreGroup, 0 },
        { "headerl", &R::ignoreGroup, 0 },
        { "headerr", &R::ignoreGroup, 0 },
        { "headerf", &R::ignoreGroup, 0 },
        { "footer", &R::ignoreGroup, 0 },
        { "footerl", &R::ignoreGroup, 0 },
        { "footerr", &R::ignoreGroup, 0 },
        { "footerf", &R::ignoreGroup, 0 },
        { "ftnsep", &R::ignoreGroup, 0 },
        { "ftnsepc", &R::ignoreGroup, 0 },
        { "aftnsep", &R::ignoreGroup, 0 },
        { "aftnsepc", &R::ignoreGroup, 0 },
        { "list", &R::ignoreGroup, 0 },
        { "listtable", &R::ignoreGroup, 0 },
        { "listoverridetable", &R::ignoreGroup, 0 },
        { "nonesttables", &R::ignoreGroup, 0 },
        { "fonttbl", &R::ignoreText, 0 },
    };
    // The stylesheet takes these words of the main destination as they are.
    static constexpr const char *stylesheetFormatWords[] = {
        "qc", "qj", "ql", "qr", "li", "ltrpar", "rtlpar", "b", "i", "ab", "ai", "strike", "striked",
        "ul", "uld", "uldash", "uldashd", "uldb", "ulth", "ulw", "ulwave", "ulhwave", "ululdbwave",
        "ulnone", "sub", "super", "nosupersub", "outlinelevel",
    };

    // An empty word table marks a destination not yet filled. The main table must be filled first,
    // since the other two copy from it.
    Destination &main = mainDestination();
    if (main.words.isEmpty()) {
        main.textHandler = &R::insertText;
        for (const Word &word : mainWords)
            main.words.insert(QByteArray(word.name), Handler { word.callback, word.value });
    }

    Destination &stylesheet = stylesheetDestination();
    if (stylesheet.words.isEmpty()) {
        stylesheet.textHandler = &R::readStyleName;
        stylesheet.endHandler = &R::runStylesheetEnd;
        stylesheet.words.insert("s", Handler { &R::beginStyle, 0 });
        stylesheet.words.insert("sbasedon", Handler { &R::setStyleBase, 0 });
        // Copies the main handlers, so formatting words in an entry change the state's formats the
        // same way, and endStyle then stores them.
        for (const char *word : stylesheetFormatWords)
            stylesheet.words.insert(QByteArray(word), main.words.value(QByteArray(word)));
    }

    // Headings carry their own weight: \b inside them is not applied.
    Destination &heading = headingDestination();
    if (heading.words.isEmpty()) {
        // A whole copy of the main destination, taken after it is filled, without its bold words.
        heading = main;
        heading.words.remove("b");
        heading.words.remove("ab");
    }
}

RtfReader::RtfReader()
    : tokenizer(std::make_unique<RtfTokenizer>())
    , budget(std::make_unique<DocumentLimits::Budget>())
    , paragraph(std::make_unique<ParagraphHold>())
    , notes(std::make_unique<DocumentNotes>())
{
    // Fills the tables before the first reader points its state at one of them.
    fillDestinations();
    state.destination = &mainDestination();
    // Sets a default codec, so text decodes before any \ansi or \ansicpg arrives.
    setCodePage(1252);
}

RtfReader::~RtfReader()
{
    // Owned here; setCodec deletes and replaces it on every change of codec.
    delete decoder;
}

int RtfReader::type() const
{
    return RtfType;
}

bool RtfReader::canRead(QIODevice *device)
{
    // A peek, so the device's position is left for readData.
    return device->peek(5) == "{\\rtf";
}

// The name is always "CP" plus the number, even where another codec is chosen or none is found.
// For example, 1251 looks up "CP1251", while 65001 gives UTF-8 and the name "CP65001".
QTextCodec *RtfReader::codecForCodePage(int value, QByteArray *name)
{
    const QByteArray cpName = "CP" + QByteArray::number(value);
    if (name)
        *name = cpName;
    switch (value) {
    case 932:
        return QTextCodec::codecForName("Shift-JIS");
    case 10000:
        return QTextCodec::codecForName("Apple Roman");
    case 65001:
        return QTextCodec::codecForName("UTF-8");
    default:
        return QTextCodec::codecForName(cpName);
    }
}

void RtfReader::readData(QIODevice *device)
{
    // The imported text starts from the block format where the cursor stands; \pard returns to it.
    initialBlockFormat = cursor.blockFormat();
    state.blockFormat = initialBlockFormat;
    *budget = DocumentLimits::Budget(device->isSequential() ? 0 : device->size());
    // The first paragraph is the one the cursor stands in.
    budget->takeParagraphs(1);
    // The characters already in the cursor's block count toward the first paragraph. length()
    // includes the block's separator, hence the minus one.
    paragraph->start(cursor.block().length() - 1);
    // The whole import becomes one undo step.
    cursor.beginEditBlock();
    try {
        // Text before the first group is no RTF, however long it runs.
        const QByteArray head = device->peek(5);
        // A shorter head passes only when it is a prefix of "{\rtf". The token checks that follow
        // then decide.
        if (!QByteArray("{\\rtf").startsWith(head))
            throw notSupported();
        tokenizer->setDevice(device);
        tokenizer->readNext();
        if (tokenizer->tokenType() != RtfTokenizer::StartGroupToken)
            throw notSupported();
        // Pushed before \rtf1, so the closing brace of the outermost group empties the stack,
        // which ends readGroups.
        pushState();
        tokenizer->readNext();
        if (tokenizer->tokenType() != RtfTokenizer::ControlWordToken || tokenizer->tokenText() != "rtf"
            || !tokenizer->tokenHasValue() || tokenizer->tokenValue() != 1)
            throw notSupported();
        readGroups();
    } catch (const QString &message) {
        // What was inserted before the error stays in the document.
        errorText = message;
    }
    // Runs after success and error alike: a lone high surrogate becomes a replacement character,
    // held text is written, held-back marks are placed, and the notes gathered are appended after
    // the body.
    flushSurrogate();
    flushText();
    paragraph->markHeldBack(cursor);
    openFootnotes.clear();
    notes->appendTo(cursor);
    cursor.endEditBlock();
}

void RtfReader::readGroups()
{
    // Ends when the outermost group closes, the input runs out, the budget is exceeded, or a full
    // paragraph cut the read short.
    while (!stack.isEmpty() && tokenizer->hasNext() && !overBudget && !cutShort) {
        tokenizer->readNext();
        const RtfTokenizer::TokenType token = tokenizer->tokenType();
        if (token == RtfTokenizer::EndGroupToken) {
            // Runs before popState, while the group's own state is still current; endStyle reads
            // the entry's style and formats from it.
            if (state.destination->endHandler)
                (this->*state.destination->endHandler)();
            popState();
            continue;
        }

        // A page, section or column break right after a paragraph's end
        // ends no other paragraph.
        if (!blockOpen && !(token == RtfTokenizer::ControlWordToken && isBreakWord(tokenizer->tokenText()))) {
            // A paragraph opens lazily with the first token after its end, and costs one paragraph
            // of the budget. A \par right before a closing brace therefore leaves no empty
            // paragraph.
            flushText();
            if (!takeFromBudget(1, 0))
                break;
            cursor.insertBlock(state.blockFormat);
            paragraph->start();
            blockOpen = true;
        }

        // \* applies to the very next token only and is cleared, whatever that token is.
        const bool ignorable = nextWordIgnorable;
        nextWordIgnorable = false;
        if (token == RtfTokenizer::StartGroupToken) {
            pushState();
            // Each stylesheet entry names its own style; one without \s
            // must not write onto the style of the entry before it.
            if (state.destination == &stylesheetDestination())
                state.style = -1;
        } else if (token == RtfTokenizer::ControlWordToken) {
            // Groups are still pushed and popped here, so the nesting stays right while words are
            // skipped.
            if (state.ignoreControlWords)
                continue;
            const QByteArray &word = tokenizer->tokenText();
            const auto found = state.destination->words.constFind(word);
            if (found != state.destination->words.constEnd()) {
                // A number in the token wins over the row's default value.
                const int value = tokenizer->tokenHasValue() ? tokenizer->tokenValue() : found->value;
                (this->*found->callback)(value);
            } else if (ignorable
                       && std::none_of(std::begin(NonDestinationWords), std::end(NonDestinationWords),
                                       [&word](const char *w) { return word == w; })) {
                // Only words that no table knows start a skipped group after \*; known words are
                // still dispatched.
                ignoreGroup(0);
            }
        } else if (!state.ignoreText) {
            (this->*state.destination->textHandler)(decode(tokenizer->tokenText()));
        }
    }
}

// The state outside the group is saved, so changes made inside it last only until its closing
// brace.
void RtfReader::pushState()
{
    if (stack.size() >= DocumentLimits::MaxElementDepth)
        throw nestedTooDeeply();
    stack.append(state);
}

void RtfReader::popState()
{
    if (stack.isEmpty())
        return;
    state = stack.takeLast();
    // A footnote ends when its own group closes. That drops the stack below the depth recorded at
    // \footnote.
    if (!openFootnotes.isEmpty() && stack.size() < openFootnotes.constLast().depth)
        endFootnote();
    // Flushed before the cursor's format changes, so held text keeps the format of the group it
    // came from. setFont then restores the codec of the font outside.
    flushText();
    cursor.setCharFormat(shownFormat(state.charFormat));
    setFont(state.font);
}

void RtfReader::insert(const QString &text)
{
    // Pending cell ends become tabs only once text follows. For example, \cell\cell x gives two
    // tabs before x, and a pending high surrogate becomes a replacement character first.
    if (pendingHighSurrogate || pendingCells > 0) {
        QString before;
        if (pendingHighSurrogate)
            before += QChar(QChar::ReplacementCharacter);
        before += QString(pendingCells, QLatin1Char('\t'));
        pendingHighSurrogate = 0;
        pendingCells = 0;
        hold(before);
    }
    const QString kept = StorableText::cleaned(withoutControlCharacters(text));
    // The cursor reads a carriage return and the line feed right after it
    // as one paragraph break when they come in one piece, as two when they
    // come apart: they stay apart, as they came.
    if (!kept.isEmpty() && kept.front() == QLatin1Char('\n') && !pendingText.isEmpty()
        && pendingText.back() == QLatin1Char('\r'))
        flushText();
    hold(kept);
}

// Splits at paragraph breaks. Each piece passes paragraph->keep before joining pendingText, and
// each break ends the paragraph's counts before a new one starts. For example, "ab", U+2029, "cd"
// holds "ab", counts a paragraph end, appends the break, then holds "cd" in a fresh paragraph.
void RtfReader::hold(const QString &text)
{
    const int n = text.size();
    for (int from = 0;;) {
        int end = from;
        while (end < n && !UnicodeText::isParagraphBreak(text.at(end)))
            ++end;
        pendingText += paragraph->keep(QStringView(text).mid(from, end - from));
        if (end == n)
            return;
        endParagraphCounts();
        // Once cut short, the rest of the text is not held.
        if (cutShort)
            return;
        pendingText += text.at(end);
        paragraph->start();
        from = end + 1;
    }
}

void RtfReader::endParagraphCounts()
{
    // A full paragraph ends the held one; otherwise only held-back marks are written out.
    if (paragraph->isFull()) {
        endHeldParagraph();
    } else if (paragraph->heldBackMarks() > 0) {
        flushText();
        paragraph->markHeldBack(cursor);
    }
}

void RtfReader::endHeldParagraph()
{
    flushText();
    paragraph->markHeldBack(cursor);
    paragraph->start();
    // The read stops at a full paragraph, except inside an open note.
    cutShort = !notes->isOpen();
}

// Paragraph breaks inside the text are charged along with its characters. Refused text is dropped,
// and overBudget then ends readGroups.
void RtfReader::flushText()
{
    if (pendingText.isEmpty())
        return;
    // Escaped line breaks and separators make paragraphs too.
    if (takeFromBudget(UnicodeText::paragraphBreaks(pendingText), pendingText.size()))
        cursor.insertText(pendingText);
    pendingText.clear();
}

// The first refusal sets the error text once. Every later call returns false without touching the
// budget.
bool RtfReader::takeFromBudget(qint64 paragraphs, qint64 characters)
{
    if (!overBudget && budget->takeParagraphs(paragraphs) && budget->takeCharacters(characters))
        return true;
    if (!overBudget)
        errorText = DocumentLimits::tooLargeText();
    overBudget = true;
    return false;
}

void RtfReader::insertUnicodeUnit(int value)
{
    // Negative numbers stand for the units above 32767; anything outside
    // the sixteen bits, and half a pair alone, is no character.
    if (value < -32768 || value > 65535) {
        insert(QString(QChar(QChar::ReplacementCharacter)));
        return;
    }
    const char16_t unit = char16_t(value < 0 ? value + 65536 : value);
    // A high surrogate waits for its low half; an earlier unpaired one is written out first as a
    // replacement character.
    if (QChar::isHighSurrogate(unit)) {
        flushSurrogate();
        pendingHighSurrogate = unit;
        return;
    }
    if (QChar::isLowSurrogate(unit)) {
        if (!pendingHighSurrogate) {
            insert(QString(QChar(QChar::ReplacementCharacter)));
            return;
        }
        const QChar pair[] = { QChar(pendingHighSurrogate), QChar(unit) };
        pendingHighSurrogate = 0;
        insert(QString(pair, 2));
        return;
    }
    insert(QString(QChar(unit)));
}

// Called at paragraph, cell and footnote ends, and at the end of the read.
void RtfReader::flushSurrogate()
{
    if (!pendingHighSurrogate)
        return;
    pendingHighSurrogate = 0;
    insert(QString(QChar(QChar::ReplacementCharacter)));
}

void RtfReader::setCodec(QTextCodec *newCodec)
{
    // The same codec keeps its decoder, so a multi-byte character split across tokens still
    // decodes. A new codec starts a fresh decoder.
    if (!newCodec || newCodec == codec)
        return;
    codec = newCodec;
    delete decoder;
    decoder = codec->makeDecoder();
}

QString RtfReader::decode(const QByteArray &bytes)
{
    // No decoder exists until setCodec has made one; Latin-1 stands in until then.
    return decoder ? decoder->toUnicode(bytes) : QString::fromLatin1(bytes);
}

void RtfReader::applyBlockFormat()
{
    // Flushed first, so held text keeps the block and character formats it came with.
    flushText();
    cursor.mergeBlockFormat(state.blockFormat);
}

void RtfReader::applyCharFormat()
{
    flushText();
    cursor.mergeCharFormat(shownFormat(state.charFormat));
}

// Cell ends still pending are dropped: a row's last \cell gives no trailing tab. Clearing
// blockOpen makes the next token open the new paragraph.
void RtfReader::endBlock(int)
{
    // A paragraph mark inside ignored text (a font table, say) is no
    // paragraph of the document.
    if (state.ignoreText)
        return;
    flushSurrogate();
    pendingCells = 0;
    blockOpen = false;
    endParagraphCounts();
}

void RtfReader::endCell(int)
{
    if (state.ignoreText)
        return;
    flushSurrogate();
    // Counted, not inserted; insert turns the count into tabs.
    ++pendingCells;
}

void RtfReader::endRow(int value)
{
    endBlock(value);
}

void RtfReader::beginFootnote(int)
{
    if (state.ignoreText)
        return;
    flushSurrogate();
    pendingCells = 0;
    // Records the stack depth of the footnote's group and whether a paragraph was open. The body's
    // paragraph hold is saved, and a fresh one starts for the note.
    openFootnotes.append({ int(stack.size()), blockOpen });
    flushText();
    notes->begin(cursor, QString::number(notes->count() + 1));
    interruptedParagraphs.push_back(*paragraph);
    paragraph->start();
    blockOpen = true;
}

void RtfReader::endFootnote()
{
    // Restores the body's paragraph hold and its open paragraph, as beginFootnote left them.
    const OpenFootnote footnote = openFootnotes.takeLast();
    flushSurrogate();
    pendingCells = 0;
    flushText();
    paragraph->markHeldBack(cursor);
    notes->end(cursor);
    if (!interruptedParagraphs.empty()) {
        *paragraph = interruptedParagraphs.back();
        interruptedParagraphs.pop_back();
    }
    blockOpen = footnote.blockOpen;
}

void RtfReader::insertFootnoteMark(int)
{
    // The mark in the text is the number of the footnote that follows it;
    // in the footnote itself the number starts the note's paragraph.
    if (!state.ignoreText && openFootnotes.isEmpty())
        insert(QString::number(notes->count() + 1));
}

void RtfReader::markIgnorable(int)
{
    nextWordIgnorable = true;
}

void RtfReader::insertSymbol(int value)
{
    // The value is the UTF-16 unit from the table, for example U+2014 for \emdash.
    if (!state.ignoreText)
        insert(QString(QChar(ushort(value))));
}

void RtfReader::insertHexSymbol(int)
{
    // The decoder keeps its state, so the last byte of a multi-byte
    // character produces it. Hidden bytes must not reach it at all.
    if (!state.ignoreText)
        insert(decode(tokenizer->tokenHex()));
}

void RtfReader::insertUnicodeSymbol(int value)
{
    if (value != 0 && !state.ignoreText)
        insertUnicodeUnit(value);

    for (int remaining = state.skipCount; remaining > 0;) {
        tokenizer->readNext();
        switch (tokenizer->tokenType()) {
        case RtfTokenizer::TextToken: {
            const QByteArray &text = tokenizer->tokenText();
            if (remaining < text.size()) {
                if (!state.ignoreText)
                    (this->*state.destination->textHandler)(decode(text.mid(remaining)));
                return;
            }
            remaining -= text.size();
            break;
        }
        case RtfTokenizer::ControlWordToken:
            --remaining;
            break;
        case RtfTokenizer::StartGroupToken:
            pushState();
            return;
        case RtfTokenizer::EndGroupToken:
            popState();
            return;
        }
    }
}

void RtfReader::setSkipCount(int value)
{
    state.skipCount = qBound(0, value, MaxSkipCount);
}

void RtfReader::resetBlockFormat(int)
{
    // Back to the block format the cursor had when the read began.
    state.blockFormat = initialBlockFormat;
    flushText();
    cursor.setBlockFormat(initialBlockFormat);
    // \pard ends the heading's paragraph properties, its style among them:
    // producers that do not wrap paragraphs in groups would otherwise have
    // every later paragraph read as a heading, \b ignored.
    if (state.destination == &headingDestination())
        state.destination = &mainDestination();
}

void RtfReader::resetCharFormat(int)
{
    // Clears the associated bold and italic too.
    state.charFormat = QTextCharFormat();
    flushText();
    cursor.setCharFormat(state.charFormat);
}

void RtfReader::setAlignment(int value)
{
    // \ql and \qr carry AlignAbsolute from the table, so right-to-left paragraphs do not mirror
    // them.
    state.blockFormat.setAlignment(Qt::Alignment(value));
    applyBlockFormat();
}

void RtfReader::setIndent(int value)
{
    // Whole steps, halves away from zero, and no more of them either way
    // than a paragraph may have, as the DOCX and ODT readers give it.
    const long steps = std::lround(double(value) / TwipsPerIndent);
    const long most = DocumentLimits::MaxBlockIndent;
    state.blockFormat.setIndent(int(qBound(-most, steps, most)));
    applyBlockFormat();
}

void RtfReader::setLayoutDirection(int value)
{
    state.blockFormat.setLayoutDirection(Qt::LayoutDirection(value));
    Qt::Alignment alignment = state.blockFormat.alignment();
    // Without AlignAbsolute, Qt would read left as the leading edge and place right-to-left text
    // on the right.
    if (alignment == 0)
        alignment = Qt::AlignLeft | Qt::AlignAbsolute;
    else if (alignment & Qt::AlignLeft)
        alignment |= Qt::AlignAbsolute;
    state.blockFormat.setAlignment(alignment);
    applyBlockFormat();
}

void RtfReader::setBold(int value)
{
    state.charFormat.setFontWeight(value != 0 ? QFont::Bold : QFont::Normal);
    applyCharFormat();
}

void RtfReader::setItalic(int value)
{
    state.charFormat.setFontItalic(value != 0);
    applyCharFormat();
}

void RtfReader::setAssociatedBold(int value)
{
    state.charFormat.setProperty(AssociatedBoldProperty, value != 0);
    applyCharFormat();
}

void RtfReader::setAssociatedItalic(int value)
{
    state.charFormat.setProperty(AssociatedItalicProperty, value != 0);
    applyCharFormat();
}

void RtfReader::setStrikeOut(int value)
{
    state.charFormat.setFontStrikeOut(value != 0);
    applyCharFormat();
}

void RtfReader::setUnderline(int value)
{
    state.charFormat.setUnderlineStyle(value != 0 ? QTextCharFormat::SingleUnderline
                                                  : QTextCharFormat::NoUnderline);
    applyCharFormat();
}

void RtfReader::setVerticalAlignment(int value)
{
    state.charFormat.setVerticalAlignment(QTextCharFormat::VerticalAlignment(value));
    applyCharFormat();
}

void RtfReader::setHeadingLevel(int value)
{
    // Compared before adding one, so the largest int cannot overflow.
    const int level = value < 0 ? 1 : value >= 5 ? 6 : value + 1;
    state.blockFormat.setProperty(HeadingLevelProperty, level);
    applyBlockFormat();
}

void RtfReader::setCodePage(int value)
{
    QByteArray name;
    // An unknown code page leaves the codecs as they were. documentCodec is what fonts without a
    // codec of their own decode with.
    if (QTextCodec *found = codecForCodePage(value, &name)) {
        documentCodec = found;
        encoding = name;
        setCodec(found);
    }
}

void RtfReader::setFont(int value)
{
    state.font = value;
    // Slots are made for font numbers up to MaxRtfFontNumber only, so a \cpg or \fcharset for a
    // higher number records nothing. A font without a codec decodes with the document's.
    const bool known = value >= 0 && value < fontCodecs.size();
    QTextCodec *fontCodec = known ? fontCodecs.at(value) : nullptr;
    if (!known && value >= 0 && value <= DocumentLimits::MaxRtfFontNumber)
        fontCodecs.resize(value + 1);
    setCodec(fontCodec ? fontCodec : documentCodec);
}

void RtfReader::setFontCodePage(int value)
{
    if (state.font >= 0 && state.font < fontCodecs.size()) {
        if (QTextCodec *found = codecForCodePage(value)) {
            fontCodecs[state.font] = found;
            setCodec(found);
        }
    }
    // The rest of the font entry is skipped, words included, so a later \fcharset cannot replace
    // the \cpg codec.
    state.ignoreControlWords = true;
    state.ignoreText = true;
}

void RtfReader::setFontCharset(int value)
{
    if (state.font >= 0 && state.font < fontCodecs.size()) {
        QTextCodec *&fontCodec = fontCodecs[state.font];
        // A codec already set (by \cpg) is kept over the charset. An unlisted charset returns
        // before the entry's text is ignored.
        if (!fontCodec) {
            const char *name = codecNameForCharset(value);
            if (!name)
                return;
            if (QTextCodec *found = QTextCodec::codecForName(name)) {
                fontCodec = found;
                // Lasts until the group closes, when popState's setFont picks the restored font's
                // codec.
                setCodec(found);
            }
        } else {
            setCodec(fontCodec);
        }
    }
    state.ignoreText = true;
}

void RtfReader::ignoreGroup(int)
{
    // Both words and text are skipped, whereas \fonttbl skips only text, so \f, \cpg and \fcharset
    // inside it still run.
    state.ignoreControlWords = true;
    state.ignoreText = true;
}

void RtfReader::ignoreText(int)
{
    state.ignoreText = true;
}

void RtfReader::readStylesheet(int)
{
    // The switch lasts for the stylesheet's group; popState returns to the outer destination.
    state.destination = &stylesheetDestination();
    state.style = -1;
}

void RtfReader::applyStyle(int value)
{
    // An unknown style number is only recorded. A known one merges its formats over the current
    // ones, and a heading style switches to the heading destination.
    state.style = value;
    const auto found = styles.constFind(value);
    if (found == styles.constEnd())
        return;
    state.blockFormat.merge(found->blockFormat);
    applyBlockFormat();
    state.charFormat.merge(found->charFormat);
    applyCharFormat();
    if (found->destination)
        state.destination = found->destination;
}

void RtfReader::insertText(const QString &text)
{
    insert(text);
}

void RtfReader::beginStyle(int value)
{
    // Arms endStyle for the entry's closing brace.
    if (value < 0)
        return;
    state.style = value;
    stylesheetEnd = &RtfReader::endStyle;
}

void RtfReader::setStyleBase(int value)
{
    if (state.style < 0)
        return;
    // Both entries exist before either is referenced: an insertion may move
    // the hash's items.
    styles[value];
    styles[state.style];
    Style &base = styles[value];
    Style &style = styles[state.style];
    mergeBeneath(base.blockFormat, style.blockFormat);
    mergeBeneath(base.charFormat, style.charFormat);
    // Recorded, so that a base defined after this entry still hands its formats down in endStyle.
    base.basedOnBy.insert(state.style);
}

void RtfReader::readStyleName(const QString &text)
{
    // The name text ends with the entry's semicolon, so the digit stands second from the end. For
    // example, "Heading 2;" gives level 2, and a name without a digit gives -1, bounded to 1.
    if (state.style < 0 || !text.startsWith(QLatin1String("Head")))
        return;
    const int digit = text.size() >= 2 ? text.at(text.size() - 2).digitValue() : -1;
    styles[state.style].blockFormat.setProperty(HeadingLevelProperty, qBound(1, digit, 6));
}

void RtfReader::runStylesheetEnd()
{
    // Called at each group end within the stylesheet; what runs depends on what the last entry
    // armed.
    if (stylesheetEnd)
        (this->*stylesheetEnd)();
}

void RtfReader::endStyle()
{
    // A group nested in an entry ends before the entry does; the entry's
    // own end stores the style.
    if (state.style < 0)
        return;
    Style &style = styles[state.style];
    // The formatting words read in the entry are stored into the style. A heading style drops bold
    // and gets the heading destination.
    style.blockFormat.merge(state.blockFormat);
    style.charFormat.merge(state.charFormat);
    if (style.blockFormat.intProperty(HeadingLevelProperty) != 0) {
        style.charFormat.setFontWeight(QFont::Normal);
        style.charFormat.clearProperty(AssociatedBoldProperty);
        style.destination = &headingDestination();
    } else {
        style.destination = &mainDestination();
    }
    // A copy, since styles[derived] may insert into the hash and move the entry `style` refers to.
    const Style finished = style;
    for (int derived : finished.basedOnBy) {
        // A style defined again and again, with many styles based on it,
        // would cost their product; real stylesheets stay far below this.
        if (styleHandDowns >= DocumentLimits::MaxStyleHandDowns)
            break;
        ++styleHandDowns;
        Style &other = styles[derived];
        mergeBeneath(finished.blockFormat, other.blockFormat);
        mergeBeneath(finished.charFormat, other.charFormat);
    }
    // The next group end in the stylesheet, when nothing arms endStyle first, only disarms, so no
    // style is stored twice.
    stylesheetEnd = &RtfReader::clearStyleEnd;
}

void RtfReader::clearStyleEnd()
{
    stylesheetEnd = nullptr;
}
