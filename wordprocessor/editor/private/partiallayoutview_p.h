#ifndef YAVO_PARTIALLAYOUTVIEW_P_H
#define YAVO_PARTIALLAYOUTVIEW_P_H

#include <QObject>

class QMenu;
class QTextEdit;
class QTimer;

// A text edit's view of a text its layout has laid out only in part (the
// editor's InPlaceLayout, or Qt's own, between the events). Qt's text edit
// takes the text for laid out whole; this view does not:
// - the vertical scroll bar stays, and reaches as far as the text laid out;
// - the horizontal one shows only where there is text out of view;
// - a text cursor taken where the layout has not got to yet is shown once
//   the text is laid out, unless the user scrolls meanwhile;
// - Select All leaves the text cursor where the text is laid out;
// - a popup that leaves the keys with the text edit (a completer's) takes
//   the focus from it only in name.
class PartialLayoutView : public QObject
{
    Q_OBJECT

public:
    explicit PartialLayoutView(QTextEdit *editor);

    // As QTextEdit::selectAll(); but while the end of the text is not laid
    // out the selection runs from the end back to the start.
    void selectAll();
    // Has the Select All entry of the text edit's standard context menu
    // select as selectAll() does.
    void adaptContextMenu(QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool endReached() const;
    void reachWholeText(int minimum, int maximum);
    void showHorizontalBarForText(int minimum, int maximum);
    void awaitCursorLayout();
    void showCursorOnceLaidOut();
    bool filtersFocus(QEvent *event);

    QTextEdit *m_editor;
    // Whether the text edit was told it has the focus, and not told since
    // that it lost it.
    bool m_focused = false;
    // Whether awaitCursorLayout() is due from the event loop.
    bool m_cursorMoved = false;
    // While the text cursor is to be shown once the text is laid out, looks
    // whether it is.
    QTimer *m_cursorWait;
    int m_cursorShowings = 0;
    bool m_showingCursor = false;
};

#endif
