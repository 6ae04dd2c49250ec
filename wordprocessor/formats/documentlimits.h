#ifndef YAVO_DOCUMENTLIMITS_H
#define YAVO_DOCUMENTLIMITS_H

#include <QtGlobal>

#include <climits>

// The numbers that bound a document: what a file may ask of its reader,
// what a document may hold for the editor to show it and, saved in any
// format, to open it again, and how much of it a reader or a writer takes
// at a time while the window waits. Each lies far beyond what real
// documents use, so that a hostile or broken file costs an error text or a
// document cut with a message, never a hang, a crash or all the memory.
// The readers hold a file to them; DocumentCapacity and TextAdmission hold
// a document to them, whatever brings the text in.
namespace DocumentLimits {

// ---- Text

// Characters of one paragraph. The editor lays out a paragraph whole, and
// again at every key typed into it: some tens of thousands of characters
// take seconds.
constexpr int MaxParagraphLength = 65536;
// Paragraphs (lines) of a text or HTML file, and what any document may hold
// whatever the size of its file: inserting one costs some microseconds.
constexpr qint64 MaxTextParagraphs = 500000;
// Paragraphs any reader gives a document, however large its file: the lines
// of the longest text and the empty paragraph after its last line break.
// What one format holds is then no more than any other format reads again.
constexpr qint64 MaxParagraphs = MaxTextParagraphs + 1;
// Combining marks that may follow one character, the joiners among them
// counted. Qt shapes a character and every mark after it as one cluster,
// whole, for each position of the caret in it: a line of one letter and
// 65,000 accents keeps the window busy at every blink of the caret. An
// Indic syllable carries a handful of marks (vowel sign, nukta, anusvara,
// a joiner); the bound lies far above.
constexpr int MaxCombiningMarks = 32;
// What a typed key leaves free in its paragraph: composing a word replaces
// what its keys gave so far by text that may be a few characters longer.
constexpr int TypingRoom = 16;
// Indentation steps (half inches) of one paragraph: wider than any page.
constexpr int MaxBlockIndent = 64;
// Spaces one ODT space element may stand for: more than a line of any page
// holds, while a count of millions would be a paragraph no document keeps.
constexpr int MaxSpaceRun = 1024;
// The tallest line an HTML style may ask for, in its own lines (a number,
// or a percentage of them) and in pixels. Qt's layout never finishes lines
// thousands of pixels tall near the end of its page, even where the
// document's height is within bounds.
constexpr double MaxLineHeightLines = 10;
constexpr double MaxLineHeightPercent = 100 * MaxLineHeightLines;
constexpr double MaxLineHeightPixels = 1000;

// ---- Files and what reading them may cost

// Bytes of a text file (and of the text of an HTML file): reading more would
// cost minutes and gigabytes.
constexpr qint64 MaxTextSize = qint64(64) * 1024 * 1024;
// Bytes of a text or HTML file above which the word processor asks before
// it opens it: it takes some seconds.
constexpr qint64 LargeTextSize = qint64(8) * 1024 * 1024;
// Room an HTML file has beside its text for every paragraph a document may
// hold: the markup of a saved paragraph's block and character format.
constexpr qint64 HtmlBytesPerParagraph = 256;
// Lines a saved HTML document's head and style sheet take, at most. An HTML
// file may hold block elements and lines up to twice MaxTextParagraphs
// (as a style can make a paragraph of every line) and these.
constexpr qint64 HtmlHeadLines = 1024;
// Bytes of RTF taken from the clipboard: as much as the largest text file
// the program opens.
constexpr qint64 MaxClipboardRtfSize = MaxTextSize;
// Bytes one part of a DOCX or ODT package may inflate to. A 5 MB text
// document gives a content part of some tens of megabytes; a larger part
// is taken for a zip bomb rather than inflated.
constexpr qint64 MaxPartSize = qint64(256) * 1024 * 1024;

// What one document may cost its reader (DocumentLimits::Budget), measured
// against the size of its file: a base any file has, growing by so much for
// every byte of it. Compressed XML can stand for a thousand times its size,
// while real text compresses to a third or a fifth, word processors' XML to
// a tenth or a twentieth. A document of repeated lines compresses to almost
// nothing, so the bases are what any file may cost: at least what a text
// file within MaxTextSize holds (a character for each of its bytes at most,
// a paragraph per line up to MaxTextParagraphs), and room for the XML the
// writers make of that. Otherwise such a text, saved as DOCX or ODT, could
// not be opened again.
constexpr qint64 BaseInflatedSize = qint64(128) * 1024 * 1024;
constexpr qint64 InflatedSizePerByte = 100;
constexpr qint64 BaseCharacters = MaxTextSize;
constexpr qint64 CharactersPerByte = 64;

// ---- Structure

// Styles kept from one document; more are ignored (and give empty formats).
// Real documents define some hundred; a file that defines more must not
// make the tables of styles grow without bound.
constexpr int MaxStyles = 4096;
// Times one document's styles hand their formats down to the styles based
// on them. A chain of styles defined base-last costs a number of hand-downs
// that grows with the square of its length; real documents need a few
// thousand, and beyond the limit the deeper inheritance is left out.
constexpr int MaxStyleHandDowns = 1 << 18;
// Characters of style sheets an HTML document keeps; the rules beyond are
// left out. Qt matches every rule against every element it imports, so the
// import costs the style sheet's length times the elements: real style
// sheets take some tens of kilobytes.
constexpr int MaxStyleSheetSize = 131072;
// Fonts an RTF font table may number. Theme fonts take numbers up to 31507;
// anything far beyond is no real font table and must not make the
// table of codecs grow without bound.
constexpr int MaxRtfFontNumber = 65535;
// Nesting of the markup of a file, whatever it is: XML and HTML elements,
// RTF groups. Real documents nest a few dozen deep; a file nested deeper is
// no document, and would only grow the readers' stacks.
constexpr int MaxElementDepth = 4096;
// Nesting of tables, sections, spans, links and the like that the DOCX and
// ODT readers follow into, each a call deeper; a document nested deeper is
// refused. Real documents nest a handful deep.
constexpr int MaxNesting = 256;
// Tables nested in tables that a document keeps; deeper ones are flattened.
// Qt's layout of nested tables takes about four times as long with each
// level: eight take a tenth of a second, twenty a minute.
constexpr int MaxTableNesting = 8;
// What Qt's layout of a table costs, counted in the paragraphs and cells it
// holds, each weighed twice for every table around it (Qt lays a nested
// table out again for each pass of the one around it). Qt lays a table out
// whole: 16,384 cells took it 1.5 seconds, a tree of tables seven deep and
// three to a row 15 seconds, a cell of 50,000 paragraphs 1.8 seconds, 4,000
// paragraphs in the eighth table nested 14 seconds. An HTML table that
// costs more is flattened whole (its cells become paragraphs).
constexpr qint64 MaxTableLayoutCost = 8192;
// Table cells of a document, in all its tables, and so the columns one
// table may declare. Qt lays a table out whole, and one of ten thousand
// cells takes it some seconds.
constexpr qint64 MaxTableCells = 16384;
// Columns an HTML table's spans may reach: a grid wider than this is no
// table any layout shows, and its spans all become 1.
constexpr int MaxTableGridWidth = 1 << 20;
// Items of one list where lists are Qt's own (see ListDocument): adding an
// item costs Qt a step for every item the list has, so making a list costs
// more than the square of its length. Past this a list goes on as a new
// one, which Qt numbers from 1 again: long enough for the lists people
// number, short enough that making one takes a fraction of a second.
constexpr int MaxPlainListItems = 2048;

// ---- Pictures and what an HTML document names

// Bytes of one resource (a picture, a style sheet): a large photograph or
// style sheet.
constexpr qint64 MaxResourceBytes = qint64(32) * 1024 * 1024;
// Bytes of all the resources of one document together.
constexpr qint64 MaxDocumentResourceBytes = qint64(128) * 1024 * 1024;
// Pixels of one decoded picture (8192 x 8192, 256 MB): a small file may
// declare a gigabyte of them. All the pictures of one document together
// take twice as many.
constexpr qint64 MaxImagePixels = qint64(8192) * 8192;
constexpr qint64 MaxDocumentImagePixels = 2 * MaxImagePixels;
// Pixels a picture of a document is shown at, each way. A file may give a
// picture any size: one miles wide or tall would have the layout place the
// text miles off the page; a page is some thousand pixels wide. This bounds
// the size shown, whatever the picture's pixels (MaxImagePixels bounds
// those).
constexpr int MaxPictureSide = 16384;

// ---- Heights, in pixels, of the two layouts the editor uses

// Qt's text layout places lines in 26.6 fixed point: a text laid out taller
// than its whole pixels (33,554,431) never finishes, and the window stays
// busy for ever.
constexpr qreal FixedPointHeight = INT_MAX / 64;
// Qt's own document layout (where the editor does not use its in-place one)
// gives a page without end this height (8,388,607), and goes round for ever
// where a text passes it.
constexpr qreal EndlessPageHeight = INT_MAX / 256;
// The height each layout lays out safely, with room for what it lays out
// before the editor looks again: a view that asks where a paragraph not
// reached yet is has the in-place layout go no further, and the editor
// makes the lines of a text that would be taller wider in time
// (LayoutHeightGuard). One step of Qt's own layout lays out up to some
// hundred thousand characters, a million pixels in a narrow window, so its
// share is smaller.
constexpr qreal InPlaceSafeHeight = 0.8 * FixedPointHeight;
constexpr qreal QtLayoutSafeHeight = 0.6 * EndlessPageHeight;

// How tall a document may be at any width (every paragraph takes a line, at
// its own font, with its own spacing): one taller is too tall to show. Lines
// made wider keep a long text lower; the room above this is for what
// DocumentCapacity::minimumHeight() leaves out.
constexpr qreal MaxHeight = 24000000;
// Qt's layout also never finishes, now and then, where one step down the
// text taller than about a hundred pixels (a line of very large text, a
// tall image, wide spacing above a paragraph) goes past EndlessPageHeight;
// lines of text and the usual spacing pass it. A paragraph that takes a
// step taller than TallStep lies no further down than MaxTallStepHeight.
constexpr qreal TallStep = 100;
constexpr qreal MaxTallStepHeight = 8000000;
// MaxHeight where Qt's own layout shows the document: it never finishes a
// text that goes past its page with any step at all, and 450,000 short lines
// stop it. Lines made wider bring a taller text down from
// QtLayoutSafeHeight; this stays below, for a text tall at any width to be
// left as it is.
constexpr qreal MaxHeightForQtLayout = 4500000;

static_assert(MaxHeight < InPlaceSafeHeight, "a document the word processor shows whole must fit the editor's layout");
static_assert(MaxTallStepHeight < EndlessPageHeight, "a tall step of a document shown whole must lie on Qt's page");
static_assert(MaxHeightForQtLayout < QtLayoutSafeHeight,
              "a document Qt's own layout shows whole must not have its lines widened");

// ---- How much a reader or writer takes at a time

// Of a long run of text, what a reader holds before it goes on: XML
// character data is cut into slices of this many bytes (QXmlStreamReader
// would gather a text node of a hundred megabytes whole, twice over as
// UTF-16), and the DOCX reader inserts the text it gathered once it holds
// this many characters. (An RTF run comes in pieces of MaxParagraphLength:
// no more of a paragraph is kept.)
constexpr int TextSlice = 64 * 1024;

// HTML is imported by Qt a piece at a time, with a turn of the window
// between pieces: a piece is markup that Qt parses in a few hundredths of a
// second, so many characters or so many paragraphs however short (each
// costs Qt some microseconds: 16,000 paragraphs of one letter took a tenth
// of a second).
constexpr int HtmlPieceSize = 32768;
constexpr int HtmlPieceParagraphs = 2048;
// Qt matches every rule of the style sheet against every element, so a
// piece shrinks by as much as the style sheet is longer than
// HtmlPieceStyleUnit, down to the least a piece holds however long the
// style sheet.
constexpr int HtmlPieceStyleUnit = 4096;
constexpr int MinHtmlPieceSize = 512;
constexpr int MinHtmlPieceParagraphs = 16;
// Plain text pasted or dropped into the editor goes in a piece at a time,
// with a turn of the window between pieces (PlainTextInsertion): a piece
// of so many paragraphs or characters, whichever comes first, which Qt
// puts in within a few hundredths of a second.
constexpr int PlainTextPieceParagraphs = 10000;
constexpr int PlainTextPieceCharacters = 1 << 20;

// A writer that walks a document (ParagraphPacer) counts its cost in
// characters, every paragraph costing this many beside its own: short
// paragraphs cost a writer more than their characters.
constexpr int ParagraphCost = 32;
// The writer looks at the clock after every slice of this cost, and gives
// the window a turn after WriterTurnMilliseconds of writing, or at the
// latest after WriterSlicesAtMost slices: the window's own work in a turn
// (a step of its layout) may cost more than a slice, and a turn after every
// slice would make a save many times slower.
constexpr int WriterSlice = 64 * 1024;
constexpr int WriterSlicesAtMost = 16;
constexpr int WriterTurnMilliseconds = 12;
// A document copied for a save (DocumentSnapshot) is copied a slice at a
// time, each in one go between the pacer's turns: of this cost, counted as
// the writer counts it, and of this many paragraphs at most, since Qt's
// fragment puts a slice into a plain document first, whose list items each
// cost as much as their list there is long.
constexpr int SnapshotSlice = 32 * 1024;
constexpr int SnapshotSliceParagraphs = 256;

}

#endif
