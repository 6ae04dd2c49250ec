#include "private/partiallayoutview_p.h"

#include "private/inplacelayout_p.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <QTimer>
#include <QtMath>

#include <climits>

namespace {

// How often the view looks whether the text cursor's place is laid out.
constexpr int cursorWaitMs = 50;
// How many looks the scroll bar may take to hear of the text's height.
constexpr int cursorShowings = 20;

} // namespace

PartialLayoutView::PartialLayoutView(QTextEdit *editor)
    : QObject(editor)
    , m_editor(editor)
    , m_cursorWait(new QTimer(this))
{
    // The text wraps at the viewport's width: a scroll bar that came and
    // went with the text's height would have the whole text laid out anew
    // each time. Qt's hides itself while a text past 21 million pixels is
    // laid out, which then started over from the top for ever.
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(editor->verticalScrollBar(), &QScrollBar::rangeChanged, this, &PartialLayoutView::reachWholeText);
    // The policy changes the viewport's height: not from within the text
    // edit's own adjustment of its scroll bars, which reports the range.
    connect(editor->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &PartialLayoutView::showHorizontalBarForText, Qt::QueuedConnection);
    // From the event loop: the cursor also moves while the document changes.
    // Only a text not laid out to its end has anywhere the cursor can wait.
    connect(editor, &QTextEdit::cursorPositionChanged, this, [this] {
        if (m_cursorMoved || endReached())
            return;
        m_cursorMoved = true;
        QMetaObject::invokeMethod(this, &PartialLayoutView::awaitCursorLayout, Qt::QueuedConnection);
    });
    m_cursorWait->setInterval(cursorWaitMs);
    connect(m_cursorWait, &QTimer::timeout, this, &PartialLayoutView::showCursorOnceLaidOut);
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_showingCursor)
            m_cursorWait->stop();
    });
    editor->installEventFilter(this);
}

bool PartialLayoutView::endReached() const
{
    return InPlaceLayout::reached(m_editor->document()->lastBlock());
}

// Qt's text edit gives the scroll bar too short a range, none at all, for
// a text past 21 million pixels tall: the bar is given the text's height.
void PartialLayoutView::reachWholeText(int minimum, int maximum)
{
    // Only as far as laid out: the document's size would lay out the rest
    // first.
    const auto *layout = qobject_cast<QTextDocumentLayout *>(m_editor->document()->documentLayout());
    if (!layout)
        return;
    const qreal height = layout->dynamicDocumentSize().height();
    const int wanted = int(qMin<qreal>(qCeil(height) - m_editor->viewport()->height(), INT_MAX));
    if (minimum == 0 && maximum < wanted && height > INT_MAX / 100)
        m_editor->verticalScrollBar()->setMaximum(wanted);
}

// Qt's line breaking lets the last glyph of a line reach past the column
// where its ink still fits, and widens the page by as much. Telugu set in
// another script's font does so on a line now and then once the spell check
// underlines its words: a scroll bar came with it that scrolled no text,
// only a pixel of the margin. The bar shows once there is text out of view.
void PartialLayoutView::showHorizontalBarForText(int minimum, int maximum)
{
    const qreal margin = m_editor->document()->rootFrame()->frameFormat().rightMargin();
    const Qt::ScrollBarPolicy policy = maximum - minimum <= margin ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (policy != m_editor->horizontalScrollBarPolicy())
        m_editor->setHorizontalScrollBarPolicy(policy);
}

// Qt's Select All puts the text cursor at the end, which the view then
// waits to show once laid out, where Qt's leaves the view where it is.
void PartialLayoutView::selectAll()
{
    if (endReached()) {
        m_editor->selectAll();
        return;
    }
    QTextCursor all(m_editor->document());
    all.movePosition(QTextCursor::End);
    all.setPosition(0, QTextCursor::KeepAnchor);
    // Qt's Select All leaves the view where it is.
    QScrollBar *bar = m_editor->verticalScrollBar();
    const int shown = bar->value();
    m_editor->setTextCursor(all);
    bar->setValue(shown);
}

void PartialLayoutView::adaptContextMenu(QMenu *menu)
{
    // Qt's entry would select through Qt's Select All.
    if (QAction *all = menu->findChild<QAction *>(QStringLiteral("select-all"))) {
        disconnect(all, &QAction::triggered, nullptr, nullptr);
        connect(all, &QAction::triggered, this, &PartialLayoutView::selectAll);
    }
}

// The text cursor taken where the layout of a long text has not got to yet
// (Ctrl+End, a match found far down) is shown once the layout is done: Qt
// put the view where the text laid out so far ends, since laying out all of
// it first would hold the window up (10 MB for two seconds). Scrolling the
// view meanwhile leaves it there. (Shown as soon as its paragraph was laid
// out, the view came to text the spell check had not got to: checked while
// the layout goes on, a paragraph whose lines its underlines change had Qt
// lay out again all it had got to after it, for every slice of the check.)
void PartialLayoutView::awaitCursorLayout()
{
    m_cursorMoved = false;
    const QTextBlock block = m_editor->document()->findBlock(m_editor->textCursor().position());
    if (!block.isValid() || !block.isVisible() || InPlaceLayout::reached(block)) {
        m_cursorWait->stop();
        return;
    }
    m_cursorShowings = 0;
    m_cursorWait->start();
}

void PartialLayoutView::showCursorOnceLaidOut()
{
    if (!endReached())
        return;
    m_showingCursor = true;
    m_editor->ensureCursorVisible();
    m_showingCursor = false;
    // The scroll bar hears of the text's whole height only from the event
    // loop: until then the view cannot get to the end.
    if (m_editor->viewport()->rect().intersects(m_editor->cursorRect()) || ++m_cursorShowings >= cursorShowings)
        m_cursorWait->stop();
}

bool PartialLayoutView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)
        && !m_editor->isReadOnly() && !endReached()) {
        selectAll();
        // As Qt's Select All from the keyboard does.
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            auto *selected = new QMimeData;
            selected->setText(m_editor->textCursor().selection().toPlainText());
            clipboard->setMimeData(selected, QClipboard::Selection);
        }
        event->accept();
        return true;
    }
    return filtersFocus(event);
}

// A popup that leaves the keys with the text edit (its focus proxy is the
// text edit) takes the focus and gives it back all the same, which is no
// change: the text edit's own handling would repaint all of it, for which
// the layout first brings every paragraph after a typed one up to date.
bool PartialLayoutView::filtersFocus(QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason && m_focused)
            return true;
        m_focused = true;
    } else if (event->type() == QEvent::FocusOut) {
        const QWidget *popup = QApplication::activePopupWidget();
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason && popup
            && popup->focusProxy() == m_editor)
            return true;
        m_focused = false;
    }
    return false;
}
