#ifndef YAVO_YVQUICKBYTESTOOLBAR_H
#define YAVO_YVQUICKBYTESTOOLBAR_H

#include "core/quickbyteslist.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QToolBar>

class QToolButton;

// The QuickBytes snippet bar: a button for each of the first entries of the
// user's QuickBytes file ("label=text" a line), and the text behind every
// label for the Space expansion of the editor and the input method. The bar
// does not watch the file; its owner calls updateToolbar() when the file
// changes, and tells the user what the bar reports through fileProblem().
class yvQuickBytesToolBar : public QToolBar
{
    Q_OBJECT

public:
    enum QB_Type {
        QB_Editor = 0,  // built-in entries first, entry buttons enabled
        QB_IME = 1      // the file's entries only, shown disabled
    };
    Q_ENUM(QB_Type)

    explicit yvQuickBytesToolBar(QB_Type type, QWidget *parent = nullptr);
    ~yvQuickBytesToolBar() override;

    // No more entries than this get a button: more do not fit on a screen's
    // width, and each is a widget of its own to make and lay out. Every
    // entry answers its abbreviation all the same.
    static constexpr int MaxButtons = 100;

    // The entry's text with "{date}" and "{time}" filled in; "" for an
    // unknown label. A backslash-n pair is left for the inserting side.
    QString textFor(const QString &label) const;

    QToolButton *editButton() const;

public Q_SLOTS:
    void updateToolbar();

Q_SIGNALS:
    // A button's entry as typed: the text textFor() gives for its label.
    void charClicked(const QString &text);
    // Why the file, or some of its lines, were not read; the reading at
    // construction tells it once the event loop runs.
    void fileProblem(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onEdit();

private:
    QString readEntries();
    void removeButtons();
    void retranslate();

    QuickBytesList m_entries;
    QPointer<QToolButton> m_editButton;
    QList<QToolButton *> m_buttons;
    QB_Type m_type;
};

using QB_Type = yvQuickBytesToolBar::QB_Type;

#endif
