#include "editor/unicodekaeditor.h"

#include "editor/documentmimedata.h"
#include "editor/editordocument.h"
#include "editor/editorowner.h"
#include "editor/highlighter.h"
#include "editor/plaintextinsertion.h"
#include "private/completerkeys_p.h"
#include "private/inplacelayout_p.h"
#include "private/layoutheightguard_p.h"
#include "private/partiallayoutview_p.h"

#include "core/compositionstep.h"
#include "core/indicchars.h"
#include "core/keyboardlayouts.h"
#include "formats/combiningruns.h"
#include "formats/documentlimits.h"
#include "formats/htmlmarkup.h"
#include "formats/listdocument.h"
#include "formats/private/wholefragment_p.h"
#include "formats/resourcedocument.h"
#include "formats/textadmission.h"
#include "utils/utils.h"
#include "widgets/indiccomposition.h"
#include "widgets/yvquickbytestoolbar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTextList>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScopedPointer>
#include <QSettings>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

constexpr int transliterationLayout = int(KeyboardLayout::Transliteration);
constexpr int inscriptLayout = int(KeyboardLayout::InScript);
constexpr int lastKeyboardLayout = int(KeyboardLayout::KPRaoExtended);
// The layouts Ctrl+K steps through, before it comes back to the first.
constexpr int lastToggledLayout = int(KeyboardLayout::Phonetic2);
constexpr int englishLanguage = IndicLanguage::count;
constexpr int defaultFontSize = 14;
constexpr int documentMargin = 40;
// The most paragraphs one edit of the user's typing touches.
constexpr int typedParagraphs = 4;

// With InScript these keys stand for letters and signs, and are composed
// like letters.
constexpr char16_t inscriptPunctuationKeys[] = {
    u'~', u'`', u'!', u'#', u'%', u'^', u'&', u'*', u'_', u'+', u'=', u'{',
    u'[', u'}', u']', u':', u';', u'"', u'\'', u'<', u'>', u'/', u'$'};

bool isInscriptPunctuationKey(QChar c)
{
    return std::find(std::begin(inscriptPunctuationKeys), std::end(inscriptPunctuationKeys),
                     c.unicode())
            != std::end(inscriptPunctuationKeys);
}

bool isAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A key composed as part of the word with every layout but Transliteration.
bool isComposedKey(QChar c, int keyboard)
{
    if (isAsciiLetter(c) || isAsciiDigit(c))
        return true;
    if (c.unicode() > 0x7F && c.isLetterOrNumber())
        return true;
    return keyboard == inscriptLayout && isInscriptPunctuationKey(c);
}

// Letters stay Latin with Transliteration until something else ends the word.
bool isTransliterationLetter(QChar c)
{
    return isAsciiLetter(c) || (c.unicode() > 0x7F && c.isLetter());
}

} // namespace

UnicodeKaEditor::UnicodeKaEditor(Utils *utils, int language, int keyboard, QWidget *parent)
    : QTextEdit(parent)
    , m_owner(parent)
    , m_ownerInterface(dynamic_cast<EditorOwner *>(parent))
    , m_utils(utils)
    , m_keyboard(keyboard)
    , m_language(language)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    QFont widgetFont = font();
    widgetFont.setPointSize(ownerFontSize());
    setFont(widgetFont);
    init();
    m_highlighter = new Highlighter(utils, this);
    keepSpellCheckAheadOfLayout(document());
    emit alignmentChanged(alignment());
}

UnicodeKaEditor::UnicodeKaEditor(Utils *utils, QWidget *parent)
    : QTextEdit(parent)
    , m_owner(parent)
    , m_ownerInterface(dynamic_cast<EditorOwner *>(parent))
    , m_utils(utils)
    , m_keyboard(int(KeyboardLayout::KPRao))
    , m_language(englishLanguage)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    const QFont widgetFont(QStringLiteral("Tunga"), ownerFontSize());
    setFont(widgetFont);
    init();
    emit fontChanged(widgetFont);
    emit alignmentChanged(alignment());
}

UnicodeKaEditor::~UnicodeKaEditor() = default;

// The editor's own first document asks it for what its HTML names (pasted
// images, style sheets): read as a resource document reads them, within its
// budgets. Documents the editor takes over are resource documents already.
QVariant UnicodeKaEditor::loadResource(int type, const QUrl &name)
{
    return fallbackResources()->resource(type, name);
}

ResourceDocument *UnicodeKaEditor::fallbackResources()
{
    if (!m_resources)
        m_resources.reset(new ResourceDocument);
    return m_resources.get();
}

void UnicodeKaEditor::init()
{
    m_encodingName = QString::fromLatin1(utf8CodecName);
    m_textCodec = QTextCodec::codecForName(m_encodingName.toLocal8Bit());
    m_workingDir = QDir::homePath();
    m_bufferTimer = new QTimer(this);
    // The text control's own document is set up as the text edit draws it.
    QPaintDevice *paintDevice = document()->documentLayout()->paintDevice();
    auto *ownDocument = new EditorDocument(this);
    ownDocument->setDefaultFont(document()->defaultFont());
    setDocument(ownDocument);
    QAbstractTextDocumentLayout *layout = InPlaceLayout::create(document());
    layout->setPaintDevice(paintDevice);
    document()->setDocumentLayout(layout);
    document()->setDocumentMargin(documentMargin);
    m_layoutView = new PartialLayoutView(this);
    new LayoutHeightGuard(this);
    if (m_language == englishLanguage)
        m_indicInputOn = false;
    connect(this, &QTextEdit::currentCharFormatChanged,
            this, &UnicodeKaEditor::slotCurrentCharFormatChanged);
    connect(this, &QTextEdit::cursorPositionChanged,
            this, &UnicodeKaEditor::slotCursorPositionChanged);
    connect(m_bufferTimer, &QTimer::timeout, this, &UnicodeKaEditor::slotBufferTimeout);
    connect(document(), &QTextDocument::contentsChange, this, &UnicodeKaEditor::keepShapedText);
    connect(document(), &QTextDocument::contentsChange, this, &UnicodeKaEditor::relayOutMiscountedChange);
    resetInputBuffer();
    setDefaultCharFormat();
    document()->setDefaultStyleSheet(
            QStringLiteral("QTextDocument { background-color: white; color: black;}"));
    setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    // The style sheet's background leaves the page (the viewport)
    // see-through to Qt: every stretch of it repainted, at every key and
    // every blink of the text cursor, had the frame, the tab page and the
    // window beneath painted first. The page paints its background itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The margin and the default format are the editor's, not a step the
    // user could take back.
    document()->clearUndoRedoStacks();
}

void UnicodeKaEditor::adoptDocument(QTextDocument *doc)
{
    QTextDocument *old = document();
    if (!doc || doc == old)
        return;
    doc->setDocumentMargin(old->documentMargin());
    doc->setDefaultFont(old->defaultFont());
    doc->setDefaultStyleSheet(old->defaultStyleSheet());
    doc->setUndoRedoEnabled(false);
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    doc->setParent(this);
    disconnect(old, &QTextDocument::contentsChange, this, &UnicodeKaEditor::keepShapedText);
    disconnect(old, &QTextDocument::contentsChange, this, &UnicodeKaEditor::relayOutMiscountedChange);
    // The highlighter is a child of the document it checks: it goes along
    // before the old document is deleted.
    if (m_highlighter)
        m_highlighter->setParent(doc);
    // The editor's documents are its own, the first made at its start and
    // each taken over since: the text control leaves them to it.
    const bool ownsOld = old->parent() == this;
    {
        // Giving the document a layout reports its whole text as changed;
        // the spell check starts on it below.
        const QSignalBlocker blocker(doc);
        // A layout given a page of no size lays out nothing: the text edit
        // starts it over at its own width at once. (On a new document's
        // page of no width and no end, Qt would first lay its paragraphs
        // out as single lines, some 40 ms for 10 MB of Telugu, for nothing.)
        doc->setPageSize(QSizeF(0, 0));
        doc->setDocumentLayout(InPlaceLayout::create(doc));
        setDocument(doc);
    }
    if (ownsOld)
        delete old;
    // With the old document gone there are no underlines to take off it
    // (for a long one, a layout of every paragraph).
    if (m_highlighter)
        m_highlighter->setDocument(doc);
    keepSpellCheckAheadOfLayout(doc);
    connect(doc, &QTextDocument::contentsChange, this, &UnicodeKaEditor::keepShapedText);
    connect(doc, &QTextDocument::contentsChange, this, &UnicodeKaEditor::relayOutMiscountedChange);
}

// The spell check keeps ahead of the layout's background work, so that no
// paragraph is laid out before it has its underlines and again after.
void UnicodeKaEditor::keepSpellCheckAheadOfLayout(QTextDocument *doc)
{
    auto *layout = qobject_cast<InPlaceLayout *>(doc->documentLayout());
    if (m_highlighter && layout)
        connect(layout, &InPlaceLayout::aboutToLayOut, m_highlighter, &Highlighter::checkBeforeLayout);
}

// Qt drops the shaped glyphs of a paragraph once it is laid out, and shapes
// the text again for every repaint and every cursor move. With the Indic
// scripts shaping is the dearest part of typing, so the paragraphs the user
// changes keep theirs, at the cost of some memory. Only text put in or
// taken out within a few paragraphs is typing: a change of formats alone
// (the spell check's underlines among them), or a whole document replaced
// or undone at once, would keep the glyphs of paragraph after paragraph,
// several times the memory of their text.
void UnicodeKaEditor::keepShapedText(int from, int removed, int added)
{
    if (removed == added)
        return;
    const QTextBlock first = document()->findBlock(from);
    QTextBlock last = document()->findBlock(from + added);
    if (!last.isValid())
        last = document()->lastBlock();
    if (!first.isValid() || last.blockNumber() - first.blockNumber() >= typedParagraphs)
        return;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
}

// Qt's undo of an edit that took lists away reports the change a
// character short for each list it brings back (down to fewer than none
// removed): the layout lays out again only what it is told of, and the
// paragraphs beyond stayed without lines (blank on the page) for good. A
// change an undo (or a redo with more to redo) reports is widened by a
// character for each list the document holds, or to the end where fewer
// than none were removed. Marked while the change is reported, the stretch
// joins the one the layout is told of next (as a syntax highlighter marks
// what it reformats); no text changes.
void UnicodeKaEditor::relayOutMiscountedChange(int from, int removed, int added)
{
    QTextDocument *doc = document();
    if (removed >= 0 && doc->availableRedoSteps() == 0)
        return;
    const int end = doc->characterCount();
    int to = end;
    if (removed >= 0) {
        // A document's lists are its children.
        const int lists = doc->findChildren<QTextList *>(QString(), Qt::FindDirectChildrenOnly).size();
        to = int(qMin<qint64>(end, qint64(from) + added + lists));
    }
    if (from < to)
        doc->markContentsDirty(from, to - from);
}

EditorOwner *UnicodeKaEditor::owner() const
{
    // The interface pointer is only good while its widget lives.
    return m_owner ? m_ownerInterface : nullptr;
}

int UnicodeKaEditor::ownerFontSize() const
{
    EditorOwner *o = owner();
    return o ? o->fontSize() : defaultFontSize;
}

// --- Language and keyboard layout ---------------------------------------

void UnicodeKaEditor::endWord()
{
    m_keyBuffer.clear();
    m_lastOutput.clear();
}

void UnicodeKaEditor::setLanguage(int language)
{
    if (language == englishLanguage) {
        m_indicInputOn = false;
        emit languageChanged(englishLanguage);
    } else if (language >= 0 && language < englishLanguage) {
        m_indicInputOn = true;
        m_language = language;
        emit languageChanged(language);
    }
    endWord();
}

void UnicodeKaEditor::changeLanguage(int language)
{
    if (language != m_language)
        setLanguage(language);
    else if (language != englishLanguage)
        m_indicInputOn = true;
}

int UnicodeKaEditor::language() const
{
    return m_indicInputOn ? m_language : englishLanguage;
}

int UnicodeKaEditor::indicLanguage() const
{
    return m_language;
}

bool UnicodeKaEditor::isIndicInputOn() const
{
    return m_indicInputOn;
}

void UnicodeKaEditor::setIndicInputOn(bool on)
{
    if (on == m_indicInputOn)
        return;
    m_indicInputOn = on;
    endWord();
}

void UnicodeKaEditor::setKeyboard(int keyboard)
{
    if (keyboard >= 0 && keyboard <= lastKeyboardLayout && keyboard != m_keyboard) {
        m_keyboard = keyboard;
        emit keyboardChanged(keyboard);
    }
    endWord();
}

int UnicodeKaEditor::keyboard() const
{
    return m_keyboard;
}

bool UnicodeKaEditor::isInternalEdit() const
{
    return m_internalEdit;
}

void UnicodeKaEditor::setInternalEdit(bool internalEdit)
{
    m_internalEdit = internalEdit;
}

void UnicodeKaEditor::slotToggleLanguage()
{
    m_indicInputOn = !m_indicInputOn;
    emit languageChanged(language());
    resetInputBuffer();
    endWord();
}

void UnicodeKaEditor::slotToggleKeyboardLayout()
{
    m_keyboard = m_keyboard < lastToggledLayout ? m_keyboard + 1 : 0;
    resetInputBuffer();
    endWord();
    emit keyboardChanged(m_keyboard);
}

void UnicodeKaEditor::paintEvent(QPaintEvent *e)
{
    {
        // The page's colour, which the style sheet gave its palette.
        QPainter painter(viewport());
        const QBrush page = viewport()->palette().brush(viewport()->backgroundRole());
        for (const QRect &rect : e->region())
            painter.fillRect(rect, page);
    }
    QTextEdit::paintEvent(e);
}

// --- Key composition -----------------------------------------------------

void UnicodeKaEditor::baseKeyPressEvent(QKeyEvent *e)
{
    QTextEdit::keyPressEvent(e);
}

void UnicodeKaEditor::selectAll()
{
    m_layoutView->selectAll();
}

void UnicodeKaEditor::keyPressEvent(QKeyEvent *e)
{
    if (isReadOnly()) {
        e->ignore();
        return;
    }
    m_lastKeyEvent = e;

    if (m_completer && m_completer->popup() && m_completer->popup()->isVisible()) {
        if (isCompleterPopupKey(e->key())) {
            e->ignore();
            m_lastKeyEvent = nullptr;
            return;
        }
        m_completer->popup()->hide();
    }
    if (e->key() == Qt::Key_Escape) {
        EditorOwner *o = owner();
        if (o && o->onEscapePressed()) {
            baseKeyPressEvent(e);
            m_lastKeyEvent = nullptr;
            return;
        }
    }
    if (e->key() == Qt::Key_F11) {
        slotToggleLanguage();
        baseKeyPressEvent(e);
    } else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        slotToggleKeyboardLayout();
        baseKeyPressEvent(e);
    } else if (admitsKey(e)) {
        if (m_indicInputOn)
            processIndicKey(e);
        else
            baseKeyPressEvent(e);
        if (m_completer)
            handleCompleterKey();
    }
    // The event lives only as long as its handling.
    m_lastKeyEvent = nullptr;
}

// A key that types text comes in through the document's one door, as a
// paste does: one that would make its paragraph too long, or a paragraph
// too many, is not typed.
bool UnicodeKaEditor::admitsKey(const QKeyEvent *e)
{
    const QString text = e->text();
    if (text.isEmpty())
        return true;
    const QChar c = text.at(0);
    const bool types = (c >= QLatin1Char(' ') && c.unicode() != 0x7F) || c == QLatin1Char('\t') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n');
    QString reason;
    if (!types || TextAdmission(textCursor(), maxDocumentHeight()).admitsTyped(text, &reason))
        return true;
    tellNotAdmitted(tr("The key was not typed."), reason);
    return false;
}

// Text an input method commits comes in through the same door as keys and
// pastes; what does not fit is left out of the commit, and the pre-edit
// goes on as it was.
void UnicodeKaEditor::inputMethodEvent(QInputMethodEvent *e)
{
    const QString commit = e->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QTextEdit::inputMethodEvent(e);
        return;
    }
    // The commit replaces the selection, or the stretch the input method
    // names around the cursor.
    QTextCursor into = textCursor();
    if (!into.hasSelection() && (e->replacementStart() != 0 || e->replacementLength() != 0)) {
        const int block = into.block().position();
        const int end = block + into.block().length() - 1;
        const int from = qBound(block, into.position() + e->replacementStart(), end);
        into.setPosition(from);
        into.setPosition(qBound(from, from + e->replacementLength(), end), QTextCursor::KeepAnchor);
    }
    QString reason;
    const QString admitted = TextAdmission(into, maxDocumentHeight()).admitText(commit, &reason);
    if (admitted == commit) {
        QTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent cut(e->preeditString(), e->attributes());
    cut.setCommitString(admitted, e->replacementStart(), e->replacementLength());
    QTextEdit::inputMethodEvent(&cut);
    e->setAccepted(cut.isAccepted());
    tellNotAdmitted(tr("Not all of the text was inserted."), reason);
}

void UnicodeKaEditor::processIndicKey(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty()) {
        baseKeyPressEvent(event);
        return;
    }
    // Typing over a selection replaces it, so the word being composed is
    // over, even when making the selection left the cursor where it stood;
    // its keys would otherwise delete text before the selection.
    if (textCursor().hasSelection())
        endWord();

    if (m_keyboard == transliterationLayout) {
        composeTransliteration(event);
        return;
    }
    const QChar c = text.at(0);
    if (isComposedKey(c, m_keyboard)) {
        m_keyBuffer.append(text);
        convertInputBuffer(true);
    } else if (event->key() == Qt::Key_Backspace) {
        if (m_keyBuffer.isEmpty()) {
            baseKeyPressEvent(event);
        } else {
            m_keyBuffer.chop(1);
            convertInputBuffer(true);
        }
    } else if (event->key() == Qt::Key_Space) {
        expandQuickBytes(event);
    } else {
        baseKeyPressEvent(event);
    }
}

void UnicodeKaEditor::expandQuickBytes(QKeyEvent *e)
{
    const QString snippet = m_lastOutput.isEmpty() || !m_quickBytesToolBar
            ? QString()
            : m_quickBytesToolBar->textFor(m_lastOutput);
    if (snippet.isEmpty()) {
        baseKeyPressEvent(e);
    } else {
        deletePreviousChars(m_lastOutput.size());
        insertTextAtCursor(snippet + QLatin1Char(' '));
    }
    m_lastOutput.clear();
}

void UnicodeKaEditor::composeTransliteration(QKeyEvent *e)
{
    const QChar c = e->text().at(0);
    if (c.isSpace())
        convertWordAtWhiteSpace(e);
    else if (e->key() == Qt::Key_Backspace)
        revertConvertedWord(e);
    else if (isTransliterationLetter(c))
        baseKeyPressEvent(e);
    else if (c.category() == QChar::Other_Control && (e->modifiers() & Qt::ControlModifier))
        // Shortcuts held with Ctrl (copy, select all, undo) type nothing and
        // must not change the text: they convert no word.
        baseKeyPressEvent(e);
    else
        convertWordAtOtherKey(e);
}

void UnicodeKaEditor::convertWordAtWhiteSpace(QKeyEvent *e)
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        baseKeyPressEvent(e);
        return;
    }
    const int position = cursor.position();
    const int inBlock = position - cursor.block().position();
    const QChar before = inBlock > 0 ? cursor.block().text().at(inBlock - 1) : QChar();
    baseKeyPressEvent(e);
    // A white-space key that the base editor does not type (Ctrl+Tab) ends
    // no word: there is no typed character to stand before.
    if (textCursor().position() != position + 1)
        return;
    // Only a word of letters ends here; digits and punctuation end none.
    if (!before.isNull() && !before.isLetter())
        return;

    // Stand before the white space just typed, with it selected, so that
    // the conversion's first deletion takes it away.
    QTextCursor typed = textCursor();
    const int after = typed.position();
    typed.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    const QString keys = IndicComposition::keysBeforeCursor(typed);
    if (keys.isEmpty() || keys.back().isSpace()) {
        // Nothing to convert: the cursor stays after the white space, not
        // with it selected for the next key to overwrite.
        typed.setPosition(after);
        m_internalEdit = true;
        setTextCursor(typed);
        m_internalEdit = false;
        return;
    }
    m_internalEdit = true;
    setTextCursor(typed);
    m_keyBuffer = keys;
    convertInputBuffer(true);
    m_internalEdit = true;
    baseKeyPressEvent(e);
    m_internalEdit = false;
}

void UnicodeKaEditor::convertWordAtOtherKey(QKeyEvent *e)
{
    // The key replaces the selection; converting the word before the cursor
    // would delete the selection and as much again in front of it.
    if (textCursor().hasSelection()) {
        baseKeyPressEvent(e);
        return;
    }
    const QString keys = IndicComposition::keysBeforeCursor(textCursor());
    const bool converting = !keys.isEmpty() && !keys.back().isSpace();
    if (converting) {
        m_keyBuffer = keys;
        convertInputBuffer(false);
    }
    // The key that ended the word is typed in any case, never swallowed.
    const int converted = textCursor().position();
    m_internalEdit = converting;
    baseKeyPressEvent(e);
    m_internalEdit = false;
    // Only a typed ending character right after a converted word leaves
    // something for Backspace to take back; a key the base editor does not
    // type (Escape, Ctrl+1) ends the word for good.
    if (!converting || textCursor().position() != converted + 1)
        endWord();
}

// Backspace right after a word end takes the ending character back and
// shows the word in the Latin keys it was typed with.
void UnicodeKaEditor::revertConvertedWord(QKeyEvent *e)
{
    if (m_keyBuffer.isEmpty()) {
        baseKeyPressEvent(e);
        return;
    }
    const QString keys = m_keyBuffer;
    const QString output = m_lastOutput;
    const int position = textCursor().position();
    baseKeyPressEvent(e);
    // Only a Backspace that took the one ending character back stands right
    // after the converted word; Ctrl+Backspace takes more, and the word is
    // over (Qt does not report that cursor move).
    if (textCursor().position() != position - 1) {
        endWord();
        return;
    }
    m_keyBuffer = keys;
    m_lastOutput = output;
    m_internalEdit = true;
    convertInputBuffer(true);
}

void UnicodeKaEditor::convertInputBuffer(bool dropOneMore)
{
    m_internalEdit = true;
    QTextCursor cursor = textCursor();
    QTextCharFormat format = currentCharFormat();

    const bool takeBack = m_lastKeyEvent && m_lastKeyEvent->key() == Qt::Key_Backspace;
    const CompositionStep step = CompositionStep::next(m_keyBuffer, m_lastOutput, m_language,
                                                       KeyboardLayout(m_keyboard), takeBack, dropOneMore);
    if (!m_composedFontFamily.isEmpty())
        format.setFontFamily(m_composedFontFamily);
    IndicComposition::replaceBeforeCursor(cursor, step.remove, step.text, format);
    m_lastOutput = step.text;

    // Setting the cursor also scrolls it into view.
    m_internalEdit = true;
    setTextCursor(cursor);
    m_internalEdit = false;
}

void UnicodeKaEditor::deletePreviousChars(int count)
{
    QTextCursor cursor = textCursor();
    for (int i = 0; i < count; ++i) {
        m_internalEdit = true;
        cursor.deletePreviousChar();
    }
    m_internalEdit = true;
    setTextCursor(cursor);
    m_internalEdit = false;
}

void UnicodeKaEditor::resetInputBuffer()
{
    if (m_bufferTimer->isActive())
        m_bufferTimer->stop();
    m_internalEdit = false;
}

void UnicodeKaEditor::slotBufferTimeout()
{
    resetInputBuffer();
}

void UnicodeKaEditor::slotCursorPositionChanged()
{
    if (isReadOnly())
        return;
    if (!m_internalEdit) {
        resetInputBuffer();
        endWord();
        emit alignmentChanged(alignment());
    }
    emit fontFamilyChanged(QTextEdit::fontFamily());
    m_internalEdit = false;
}

// --- Text operations -----------------------------------------------------

QString UnicodeKaEditor::textUnderCursor() const
{
    QTextCursor cursor = textCursor();
    // Inside a run of blanks Qt takes the word before the run as the one
    // under the cursor; there the user points at no word at all.
    const QString line = cursor.block().text();
    const int at = cursor.positionInBlock();
    const bool wordBefore = at > 0 && !line.at(at - 1).isSpace();
    const bool wordAfter = at < line.size() && !line.at(at).isSpace();
    if (!wordBefore && !wordAfter)
        return QString();
    cursor.select(QTextCursor::WordUnderCursor);
    return cursor.selectedText();
}

QString UnicodeKaEditor::blockUnderCursor() const
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::BlockUnderCursor);
    return cursor.selectedText();
}

QString UnicodeKaEditor::wholeText() const
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// A snippet or a joiner comes in through the document's one door, as a
// paste does.
void UnicodeKaEditor::insertTextAtCursor(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    QTextCursor cursor = textCursor();
    QString reason;
    cursor.insertText(TextAdmission(cursor, maxDocumentHeight()).admitText(lines, &reason), currentCharFormat());
    tellNotAdmitted(tr("Not all of the text was inserted."), reason);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void UnicodeKaEditor::copySpecial()
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    auto *data = new QMimeData;
    data->setHtml(cursor.selection().toHtml());
    // As plain text, paragraphs end in line breaks, not in U+2029.
    data->setText(cursor.selection().toPlainText());
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void UnicodeKaEditor::setQuickBytesToolBar(yvQuickBytesToolBar *toolBar)
{
    m_quickBytesToolBar = toolBar;
}

// --- Formats -------------------------------------------------------------

void UnicodeKaEditor::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    // The editor's own cursor formats its selection and what is typed next
    // in one go; formatting the selection through a copy first would do the
    // work (and the layout) twice, and leave an Undo that changes nothing.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // A font of another size or family may make the text taller than the
    // layout reaches: such a format is not applied, with the user told.
    const bool reshapes = format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize)
            || format.hasProperty(QTextFormat::FontFamily) || format.hasProperty(QTextFormat::FontSizeAdjustment);
    QString reason;
    if (reshapes && !TextAdmission::admitsFormat(cursor, format, maxDocumentHeight(), &reason)) {
        tellNotAdmitted(tr("The format was not applied."), reason);
        return;
    }
    if (!textCursor().hasSelection())
        cursor.mergeCharFormat(format);
    mergeCurrentCharFormat(format);
}

void UnicodeKaEditor::setDefaultCharFormat()
{
    const QFont appFont = QApplication::font();
    const QPalette palette = QApplication::palette(this);
    QTextCharFormat format;
    format.setFontPointSize(appFont.pointSizeF());
    format.setFontFamily(appFont.family());
    format.setBackground(QBrush(palette.color(QPalette::Base), Qt::SolidPattern));
    format.setForeground(QBrush(palette.color(QPalette::WindowText), Qt::SolidPattern));
    mergeFormatOnWordOrSelection(format);
}

void UnicodeKaEditor::slotTextFontFamily(const QString &f)
{
    if (f.isEmpty())
        return;
    QTextEdit::setFontFamily(f);
    QTextCharFormat format;
    format.setFontFamily(f);
    mergeFormatOnWordOrSelection(format);
    m_composedFontFamily = f;
}

void UnicodeKaEditor::slotCurrentCharFormatChanged(const QTextCharFormat &f)
{
    emit fontChanged(f.font());
}

void UnicodeKaEditor::setFontFamily(const QString &family)
{
    QFont widgetFont = font();
    widgetFont.setFamily(family);
    setFont(widgetFont);
    document()->setDefaultFont(widgetFont);
    setCurrentFont(widgetFont);
    slotTextFontFamily(family);
    QTextEdit::setFontFamily(family);
    emit fontFamilyChanged(family);
}

void UnicodeKaEditor::setLanguageFont(int language)
{
    setFontFamily(Utils::defaultFontFamily(language));
}

QString UnicodeKaEditor::fontFamily() const
{
    return m_composedFontFamily;
}

void UnicodeKaEditor::setAutoComplpetePrefixLength(int length)
{
    if (length != m_autoCompletePrefixLength)
        m_autoCompletePrefixLength = length;
}

int UnicodeKaEditor::autoComplpetePrefixLength() const
{
    return m_autoCompletePrefixLength;
}

void UnicodeKaEditor::setSpellCheckAsYouType(bool yesNo)
{
    m_spellCheckAsYouType = yesNo;
    // The editor made without spell check has no highlighter to switch.
    if (m_highlighter) {
        m_highlighter->setEnabled(yesNo);
        m_highlighter->rehighlightInSlices();
    }
}

bool UnicodeKaEditor::spellCheckAsYouType() const
{
    return m_spellCheckAsYouType;
}

// --- Files, encodings, settings -----------------------------------------

QString UnicodeKaEditor::fileName() const
{
    return m_fileName;
}

void UnicodeKaEditor::setFileName(const QString &name)
{
    if (name != m_fileName)
        m_fileName = name;
}

void UnicodeKaEditor::setWorkingDir(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        setWorkingDirectory(file.absolutePath());
}

void UnicodeKaEditor::setWorkingDirectory(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return;
    m_workingDir = info.absoluteFilePath();
    emit workingDirChanged(m_workingDir);
}

void UnicodeKaEditor::updateWorkingDir()
{
    setWorkingDir(m_fileName);
}

void UnicodeKaEditor::setWorkingDirFromFile(const QString &path)
{
    setWorkingDir(path);
}

void UnicodeKaEditor::setTextEncodingIndex(int encodingIndex)
{
    if (encodingIndex != m_textEncodingIndex)
        m_textEncodingIndex = encodingIndex;
}

int UnicodeKaEditor::textEncodingIndex() const
{
    return m_textEncodingIndex;
}

QString UnicodeKaEditor::encodingName() const
{
    return m_encodingName;
}

void UnicodeKaEditor::setEncodingName(const QString &name)
{
    if (name == m_encodingName)
        return;
    m_encodingName = name;
    m_textCodec = QTextCodec::codecForName(name.toLocal8Bit());
}

QTextCodec *UnicodeKaEditor::textCodec() const
{
    return m_textCodec;
}

void UnicodeKaEditor::setTextCodec(QTextCodec *codec)
{
    if (codec != m_textCodec)
        m_textCodec = codec;
}

void UnicodeKaEditor::loadDefaultSettings()
{
    QSettings settings(settingsOrganization, settingsApplication);
    settings.beginGroup(QStringLiteral("Settings"));
    changeLanguage(settings.value(QStringLiteral("Default-Language"), QStringLiteral("0")).toInt());
    setKeyboard(settings.value(QStringLiteral("Default-Keyboard-Layout"), QStringLiteral("0")).toInt());
    settings.endGroup();
}

// --- Printing and mime data ---------------------------------------------

void UnicodeKaEditor::slotPrint(QPrinter *printer)
{
    if (!printer)
        return;
    // The spelling underlines are drawn on the editor's own layout and
    // would be printed with it; a copy carries only the text and its
    // formats. It asks the document for the images it refers to.
    const QScopedPointer<QTextDocument> copy(ListDocument::copyOf(document(), document()));
    copy->print(printer);
}

bool UnicodeKaEditor::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

QMimeData *UnicodeKaEditor::createMimeDataFromSelection() const
{
    return new DocumentMimeData(textCursor().selection());
}

// Pasted or dropped text comes in through the document's one door
// (TextAdmission), as an opened file does: it holds only what a document
// may, and what would make a paragraph too long, a paragraph too many or
// the text too tall is cut, with the user told. Pasted or dropped HTML gets
// the bounds an HTML file gets: deeply nested tables are flattened, and
// markup too large to import comes in as its plain text. What an editor
// copied is taken as the fragment it is: it held to those bounds in the
// document it came from.
void UnicodeKaEditor::insertFromMimeData(const QMimeData *source)
{
    const TextAdmission admission(textCursor(), maxDocumentHeight());
    const auto newPasted = [this] {
        auto pasted = std::make_unique<ListDocument>();
        pasted->setDefaultFont(document()->defaultFont());
        return pasted;
    };
    const QString richText = QStringLiteral("application/x-qrichtext");
    const auto *copied = qobject_cast<const DocumentMimeData *>(source);
    if (acceptRichText() && copied && !copied->fragment().isEmpty()) {
        auto pasted = newPasted();
        QTextCursor(pasted.get()).insertFragment(copied->fragment());
        insertPasted(std::move(pasted), admission, QString());
        return;
    }
    if (acceptRichText() && (source->hasHtml() || source->hasFormat(richText))) {
        const HtmlMarkup markup(source->hasFormat(richText) ? QString::fromUtf8(source->data(richText))
                                                            : source->html());
        if (markup.refusal().isEmpty()) {
            auto pasted = newPasted();
            QTextCursor importer(pasted.get());
            markup.insert(importer);
            insertPasted(std::move(pasted), admission, markup.cutReason());
            return;
        }
        // Markup too large to import comes in as the text that comes with
        // it; without any, nothing comes in, and the user is told why.
        if (!source->hasText()) {
            tellNotAdmitted(tr("The text was not inserted."),
                            tr("It has more paragraphs, lines, table cells or nested elements than a document "
                               "may have, and comes without plain text."));
            return;
        }
    } else if (!source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QString reason;
    const QString text = admission.admitText(source->text(), &reason);
    // A long text goes in a piece at a time while the window repaints (a
    // drop goes in at once: Qt's text edit has a drop's edit open around
    // it).
    if (!m_dropping && !isReadOnly() && PlainTextInsertion::takesPieces(text)) {
        const QPointer<UnicodeKaEditor> self(this);
        QTextCursor cursor = textCursor();
        PlainTextInsertion::insert(cursor, text);
        if (!self || cursor.isNull())
            return;
        setTextCursor(cursor);
        ensureCursorVisible();
    } else {
        QMimeData admitted;
        admitted.setText(text);
        QTextEdit::insertFromMimeData(&admitted);
    }
    tellNotAdmitted(tr("Not all of the text was inserted."), reason);
}

void UnicodeKaEditor::dropEvent(QDropEvent *e)
{
    m_dropping = true;
    QTextEdit::dropEvent(e);
    m_dropping = false;
}

// `importReason`: what the import itself left out, told when the document
// holds all that was imported.
void UnicodeKaEditor::insertPasted(std::unique_ptr<ListDocument> pasted, const TextAdmission &admission,
                                   const QString &importReason)
{
    QString reason;
    admission.admitDocument(pasted.get(), &reason);
    if (reason.isEmpty())
        reason = importReason;
    QTextCursor cursor = textCursor();
    // Not through Qt's own fragment: it copies into a plain document,
    // whose lists cost the square of their length.
    cursor.insertFragment(WholeFragment::of(std::move(pasted)));
    setTextCursor(cursor);
    ensureCursorVisible();
    tellNotAdmitted(tr("Not all of the text was inserted."), reason);
}

void UnicodeKaEditor::tellNotAdmitted(const QString &what, const QString &reason)
{
    // Keys typed on past a full paragraph are told once.
    if (reason.isEmpty() || m_tellingNotAdmitted)
        return;
    m_tellingNotAdmitted = true;
    // Not inside the edit (a drop waits for it to end) but right after it.
    QTimer::singleShot(0, this, [this, text = what + QLatin1String("\n\n") + reason] {
        QMessageBox::information(this, Utils::displayName(), text, QMessageBox::Ok);
        m_tellingNotAdmitted = false;
    });
}

qreal UnicodeKaEditor::maxDocumentHeight()
{
    return InPlaceLayout::inUse() ? DocumentLimits::MaxHeight : DocumentLimits::MaxHeightForQtLayout;
}
