/*
 * Drives a MainWindow through its menus, tool bar, slots and keys, and checks that the TabWidget,
 * its current UnicodeKaEditor and the status bar labels stay in step. Each test gets a fresh
 * TestSandbox and window from init, and cleanup destroys them in the reverse order. Labels are
 * found by the bold prefix of their text through statusLabel. Updates the window defers to the
 * event loop, such as counts, columns and swatches, are waited for with QTRY_COMPARE, while those
 * that must be immediate are read with QCOMPARE.
 */
#include "app/mainwindow.h"
#include "app/tabwidget.h"
#include "app/ui_mainwindow.h"
#include "core/sharedsettings.h"
#include "editor/unicodekaeditor.h"
#include "utils/utils.h"

#include "modalanswerer.h"
#include "spellunderlines.h"
#include "testmain.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFontDialog>
#include <QTextList>

#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>

// The Script, Keyboard, Encoding and Align menus, the formatting toolbar
// and the status labels following the current editor.
class tst_TabWidgetStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The sandbox is made first, so the window is built while it is in place; handleArguments gets
    // only a program name, so no file path is passed.
    void init();
    // The window goes before the sandbox, the reverse of init, so the sandbox is still in place
    // while the window is torn down.
    void cleanup();
    void f11SwitchesTheMenuAndLabelToEnglish();
    void keyboardLayoutHelpFollowsTheChosenScript();
    void languageLabelNames_data();
    void languageLabelNames();
    void prefixLengthIsAtLeastThree();
    void textSizeSteps_data();
    void textSizeSteps();
    void encodingReachesOpenEditorsOnly();
    void wordCount_data();
    void wordCount();
    void wordCountOfOpenedDocuments();
    void lineAndColumn();
    void statusFollowsTheKeys_data();
    void statusFollowsTheKeys();
    void idleWindowAfterKeysRunsNoTimer();
    void pageRepaintsAlone();
    void alignmentBothWays();
    void bulletsMenu_data();
    void bulletsMenu();
    void formattingFollowsTheCursor();
    void chosenFontReachesTheText();
    void completionListTakesTheChosenFamily();

private:
    QLabel *statusLabel(const QString &prefix) const;
    // Both are reset in init and cleanup, so no test sees the window or sandbox of another.
    QScopedPointer<TestSandbox> m_sandbox;
    QScopedPointer<MainWindow> m_window;
    TabWidget *tabs() const { return m_window->tabWidget(); }
    Ui::MainWindow *ui() const { return m_window->ui(); }
};

void tst_TabWidgetStatus::init()
{
    m_sandbox.reset(new TestSandbox);
    m_window.reset(new MainWindow);
    m_window->handleArguments({QStringLiteral("yavo-pad")});
}

void tst_TabWidgetStatus::cleanup()
{
    m_window.reset();
    m_sandbox.reset();
}

// Walks every QLabel under the status bar in findChildren order and returns the first whose text
// starts with prefix, such as "<b>Words</b>"; returns nullptr when no label matches.
QLabel *tst_TabWidgetStatus::statusLabel(const QString &prefix) const
{
    const QList<QLabel *> labels = ui()->statusBar->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text().startsWith(prefix))
            return label;
    }
    return nullptr;
}

// After Telugu is chosen the editor reports language 1; F11 pressed on the editor switches it to
// 9, checks the English action and relabels the status bar, while lastIndicLanguage still holds 1,
// the script used before the switch.
void tst_TabWidgetStatus::f11SwitchesTheMenuAndLabelToEnglish()
{
    ui()->actionTelugu->trigger();
    UnicodeKaEditor *editor = tabs()->currentEditor();
    QCOMPARE(editor->language(), 1);
    QTest::keyClick(editor, Qt::Key_F11);
    QCOMPARE(editor->language(), 9);
    QVERIFY(ui()->actionEnglish->isChecked());
    QLabel *label = statusLabel(QStringLiteral("<b>Language</b>"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("<b>Language</b>: English"));
    QCOMPARE(tabs()->language(), 9);
    QCOMPARE(tabs()->lastIndicLanguage(), 1);
}

// Choosing Tamil, language 8, disables the keyboard layout help and choosing Kannada enables it;
// with 8 then stored in the settings, a new window restores Tamil but keeps the help enabled.
void tst_TabWidgetStatus::keyboardLayoutHelpFollowsTheChosenScript()
{
    ui()->actionTamil->trigger();
    QCOMPARE(tabs()->currentEditor()->language(), 8);
    QVERIFY(!ui()->actionKeyboardLayoutHelp->isEnabled());
    ui()->actionKannada->trigger();
    QVERIFY(ui()->actionKeyboardLayoutHelp->isEnabled());

    // Restored from the settings: the entry is left alone.
    m_window.reset();
    // Written only after the old window is gone, and read by the new window as it starts.
    QSettings(settingsOrganization, settingsApplication).setValue(QStringLiteral("InputSettings/language"), 8);
    m_window.reset(new MainWindow);
    m_window->handleArguments({QStringLiteral("yavo-pad")});
    QVERIFY(ui()->actionTamil->isChecked());
    QCOMPARE(tabs()->currentEditor()->language(), 8);
    QVERIFY(ui()->actionKeyboardLayoutHelp->isEnabled());
}

// Each row pairs a language number with the name the label must show, spelled as the label spells
// it.
void tst_TabWidgetStatus::languageLabelNames_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("Gujarathi, with an h") << 5 << "Gujarathi";
    QTest::newRow("Gurmukhi") << 7 << "Gurmukhi";
    QTest::newRow("Oriya") << 3 << "Oriya";
}

void tst_TabWidgetStatus::languageLabelNames()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    // The slot is called directly, with no menu action, and both the label and lastIndicLanguage
    // must follow it.
    tabs()->slotLanguageChanged(language);
    QCOMPARE(statusLabel(QStringLiteral("<b>Language</b>"))->text(), QStringLiteral("<b>Language</b>: ") + name);
    QCOMPARE(tabs()->lastIndicLanguage(), language);
}

// The spin box refuses values below three: setting 2 leaves 3 both in the box and in the editor's
// prefix length, while 7 passes through to the editor unchanged.
void tst_TabWidgetStatus::prefixLengthIsAtLeastThree()
{
    auto *spin = ui()->mainToolBar->findChild<QSpinBox *>(QStringLiteral("prefixLengthSpinBox"));
    QVERIFY(spin);
    spin->setValue(2);
    QCOMPARE(spin->value(), 3);
    QCOMPARE(tabs()->currentEditor()->autoComplpetePrefixLength(), 3);
    spin->setValue(7);
    QCOMPARE(tabs()->currentEditor()->autoComplpetePrefixLength(), 7);
}

// field is the text typed into the size combo before the step; a size of 0 means the selection
// must keep the point size it had.
void tst_TabWidgetStatus::textSizeSteps_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("increase");
    QTest::addColumn<double>("size");   // 0: left unchanged

    // Listed: 6 7 8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72.
    QTest::newRow("12 up is 14") << "12" << true << 14.0;
    // An unlisted 13 steps up to the next listed size, 14, and down to the one before it, 12.
    QTest::newRow("13 (not listed) up is 14") << "13" << true << 14.0;
    // Past the last listed size, 72, steps are of 10: 72 up gives 82, 100 up gives 110 and 100
    // down gives 90.
    QTest::newRow("last listed up adds 10") << "72" << true << 82.0;
    QTest::newRow("above the list up adds 10") << "100" << true << 110.0;
    QTest::newRow("no number up is the first") << "" << true << 6.0;
    QTest::newRow("13 down is 12") << "13" << false << 12.0;
    QTest::newRow("14 down is 12") << "14" << false << 12.0;
    QTest::newRow("first listed down keeps it") << "6" << false << 6.0;
    QTest::newRow("above the list down takes 10") << "100" << false << 90.0;
    // Stepping down from below the list or from no number leaves the size alone, whereas stepping
    // up from an empty field takes the first size, 6.
    QTest::newRow("below the first down is unchanged") << "3" << false << 0.0;
    QTest::newRow("no number down is unchanged") << "" << false << 0.0;
}

void tst_TabWidgetStatus::textSizeSteps()
{
    QFETCH(QString, field);
    QFETCH(bool, increase);
    QFETCH(double, size);
    UnicodeKaEditor *editor = tabs()->currentEditor();
    // One word, selected, so the step applies to real text; the point size is read from the first
    // fragment of the first block.
    editor->setPlainText(QStringLiteral("word"));
    editor->selectAll();
    // Read before the step for the rows that expect no change; with no size set explicitly
    // fontPointSize gives 0.
    const double before = editor->document()->begin().begin().fragment().charFormat().fontPointSize();
    auto *combo = ui()->mainToolBar->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QVERIFY(combo);
    combo->lineEdit()->setText(field);
    (increase ? ui()->actionIncreaseTextSize : ui()->actionDecreaseTextSize)->trigger();
    const QTextCharFormat format = editor->document()->begin().begin().fragment().charFormat();
    // With size 0 the size must equal before; otherwise the combo must also show the new size,
    // "14" for 14.0, as QString::number prints it.
    QCOMPARE(format.fontPointSize(), size > 0 ? size : before);
    if (size > 0)
        QCOMPARE(combo->lineEdit()->text(), QString::number(size));
}

// Choosing UTF-16 with two tabs open sets index 2 on the tab widget and on both editors, while a
// tab opened afterwards starts at index 1. An out-of-range index, 42, checks the UTF-8 action but
// leaves the open editors at 2.
void tst_TabWidgetStatus::encodingReachesOpenEditorsOnly()
{
    ui()->actionNew->trigger();
    ui()->actionUTF_16->trigger();
    QVERIFY(ui()->actionUTF_16->isChecked());
    QCOMPARE(tabs()->textEncodingIndex(), 2);
    QCOMPARE(tabs()->editorAtIndex(0)->textEncodingIndex(), 2);
    QCOMPARE(tabs()->editorAtIndex(1)->textEncodingIndex(), 2);
    ui()->actionNew->trigger();
    QCOMPARE(tabs()->editorAtIndex(2)->textEncodingIndex(), 1);

    tabs()->setTextEncodingIndex(42);
    QVERIFY(ui()->actionUTF_8->isChecked());
    QCOMPARE(tabs()->editorAtIndex(0)->textEncodingIndex(), 2);
}

void tst_TabWidgetStatus::wordCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("words");
    // Rows cover runs of blanks, tabs and empty lines, Kannada words, a no-break space and a line
    // separator each splitting words, and 200,000 copies of two words, 400,000 in all.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("two blanks between") << "a  b" << 2;
    QTest::newRow("lines and tabs") << "\tಕನ್ನಡ\n\nನುಡಿ \n" << 2;
    QTest::newRow("no-break space and line break") << QStringLiteral("a\u00A0b\u2028c") << 3;
    // Counted a slice at a time, between the events.
    QTest::newRow("longer than a slice") << QStringLiteral("ಒಂದು two\n").repeated(200000) << 400000;
}

// The count follows the text a moment after it changes.
void tst_TabWidgetStatus::wordCount()
{
    QFETCH(QString, text);
    QFETCH(int, words);
    // Six words first, so the label has changed before the row's text is set, and an empty text
    // must bring it back to 0 rather than pass by leaving it alone.
    tabs()->currentEditor()->setPlainText(QStringLiteral("one two three four five six"));
    tabs()->currentEditor()->setPlainText(text);
    // arg with width -16 pads the number on the right to 16 characters, so 2 is shown as "2" and
    // 15 spaces; QTRY_COMPARE polls because the count is not written at once.
    QTRY_COMPARE(statusLabel(QStringLiteral("<b>Words</b>"))->text(),
                 QStringLiteral("<b>Words</b>: %1").arg(words, -16));
}

// A document opened shows its own count at once, and so does a tab made
// current: not the count of the empty tab, nor that of the tab before.
void tst_TabWidgetStatus::wordCountOfOpenedDocuments()
{
    // The text file holds three words over two lines and the HTML four words, one in bold, so tags
    // and markup must not be counted as words.
    const QString text = m_sandbox->writeFile(QStringLiteral("words.txt"), "ಒಂದು ಎರಡು\nಮೂರು\n");
    const QString html = m_sandbox->writeFile(QStringLiteral("words.html"),
                                              "<html><body><p>one <b>two</b></p>\n<p>three four</p></body></html>");
    const auto shown = [this] { return statusLabel(QStringLiteral("<b>Words</b>"))->text(); };
    const auto words = [](int n) { return QStringLiteral("<b>Words</b>: %1").arg(n, -16); };

    // Checked with QCOMPARE, not QTRY_COMPARE: the count must be right as openFile returns.
    tabs()->openFile(text);
    QCOMPARE(shown(), words(3));
    tabs()->openFile(html);
    QCOMPARE(shown(), words(4));
    // Back to the tab before the HTML one, which must show its 3 at once, not the 4 of the HTML.
    tabs()->setCurrentIndex(tabs()->count() - 2);
    QCOMPARE(shown(), words(3));
}

void tst_TabWidgetStatus::lineAndColumn()
{
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setPlainText(QStringLiteral("one\ntwo three"));
    QTextCursor cursor(editor->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    editor->setTextCursor(cursor);
    QTRY_COMPARE(statusLabel(QStringLiteral("<b>Line</b>"))->text(), QStringLiteral("<b>Line</b>: 2     "));
    QTRY_COMPARE(statusLabel(QStringLiteral("<b>Col</b>"))->text(), QStringLiteral("<b>Col</b>: 5     "));

    // A background tab does not speak for the status bar.
    ui()->actionNew->trigger();
    editor->setPlainText(QStringLiteral("a b c"));
    QTest::qWait(400);
    QCOMPARE(statusLabel(QStringLiteral("<b>Words</b>"))->text(), QStringLiteral("<b>Words</b>: %1").arg(0, -16));
}

void tst_TabWidgetStatus::statusFollowsTheKeys_data()
{
    // An empty colour leaves the format as it was and expects no change signal from the text
    // colour action, while red typed text expects exactly one.
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("swatchChanges");
    QTest::newRow("the colour as it was") << QString() << 0;
    QTest::newRow("typed in another colour") << QStringLiteral("#c00000") << 1;
}

// Keys leave the status bar and the format tool bar to the event loop:
// written at every key, a label whose text changed had the whole window laid
// out again, and a new swatch icon repainted its tool bar. They follow a
// moment later; a swatch changes only with its colour.
void tst_TabWidgetStatus::statusFollowsTheKeys()
{
    QFETCH(QString, color);
    QFETCH(int, swatchChanges);
    // Shown and focused so key clicks reach the editor as real typing.
    m_window->show();
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setFocus();
    editor->setPlainText(QStringLiteral("one"));
    editor->moveCursor(QTextCursor::End);
    QLabel *column = statusLabel(QStringLiteral("<b>Col</b>"));
    QTRY_COMPARE(column->text(), QStringLiteral("<b>Col</b>: 4     "));
    // Merged before the spy starts, so the one expected change comes from typing in the colour,
    // not from this merge.
    if (!color.isEmpty()) {
        QTextCharFormat format;
        format.setForeground(QColor(color));
        editor->mergeCurrentCharFormat(format);
    }
    QSignalSpy swatches(ui()->actionText_color, &QAction::changed);

    const QString keys = QStringLiteral("abcdefghij");
    int labelChanges = 0;
    // One processEvents pass follows each key; a label rewritten at every key would count all ten
    // keys as changes, so fewer than ten shows the update is deferred.
    for (const QChar key : keys) {
        const QString before = column->text();
        QTest::keyClick(editor, key.toLatin1());
        QCoreApplication::processEvents();
        labelChanges += column->text() != before;
    }
    QVERIFY2(labelChanges < keys.size(), qPrintable(QStringLiteral("%1 label changes").arg(labelChanges)));
    // After "one" and ten letters the cursor is at column 13, shown as 14, which the label must
    // reach in the end.
    const int shown = editor->textCursor().columnNumber() + 1;
    QVERIFY(shown > 4);
    QTRY_COMPARE(column->text(), QStringLiteral("<b>Col</b>: %1").arg(shown, -6));
    QCOMPARE(swatches.count(), swatchChanges);
}

// Once the keys are shown, counted and checked, nothing in the window keeps
// a timer running but the blinking text cursor's: every timer that wakes
// an idle window costs processor time for nothing.
void tst_TabWidgetStatus::idleWindowAfterKeysRunsNoTimer()
{
    // Types, then waits for the column label and for the spell check, so the work the keys set off
    // is over before timers are looked for.
    m_window->show();
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setFocus();
    editor->setPlainText(QStringLiteral("one two\nthree"));
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral("abc def"));
    QLabel *column = statusLabel(QStringLiteral("<b>Col</b>"));
    const QString shown = QStringLiteral("<b>Col</b>: %1").arg(editor->textCursor().columnNumber() + 1, -6);
    QTRY_COMPARE(column->text(), shown);
    QVERIFY(waitForSpellCheck(editor->document()));

    // Lists each object of the window, the window included, that still has a timer registered with
    // the event dispatcher, as its class name and its parent's; QTRY_COMPARE polls until the list
    // is empty and prints the names if it never is.
    const auto running = [this] {
        QStringList names;
        QList<QObject *> objects = m_window->findChildren<QObject *>();
        objects << m_window.data();
        for (QObject *object : qAsConst(objects)) {
            // The text cursor blinks from the editors' text controls.
            if (object->inherits("QWidgetTextControl"))
                continue;
            if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
                names << QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ')
                                 + (object->parent() ? QString::fromLatin1(object->parent()->metaObject()->className())
                                                     : QString());
        }
        return names;
    };
    QTRY_COMPARE(running(), QStringList());
}

namespace {

// Collects what the widgets it filters paint, in their window's
// coordinates.
class PaintedArea : public QObject
{
public:
    // The union of every painted region in window coordinates, and the number of paint events
    // seen.
    QRegion painted;
    int paints = 0;

protected:
    // Returns false so each paint still reaches its widget and the filter only records it;
    // offsetting by the widget's place in its window makes regions of different widgets
    // comparable.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            const QPoint offset = widget->mapTo(widget->window(), QPoint(0, 0));
            painted += static_cast<QPaintEvent *>(event)->region().translated(offset);
            ++paints;
        }
        return false;
    }
};

} // namespace

// A stretch of the page repainted (a key, a blink of the text cursor) is
// painted by the page alone, white: not by the editor's frame, the tab page
// and the window beneath it as well. (Other repaints of the window, its
// status bar or tool bars, may come meanwhile.)
void tst_TabWidgetStatus::pageRepaintsAlone()
{
    m_window->show();
    // Waits for exposure and drains pending events so the first full paint of the window is over
    // before any filter counts.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    UnicodeKaEditor *editor = tabs()->currentEditor();
    QWidget *page = editor->viewport();
    QCoreApplication::processEvents();
    PaintedArea beneath;
    PaintedArea onPage;
    // beneath watches the editor and every ancestor up to the window; the viewport has only its
    // own filter, so its paints go to onPage alone.
    for (QWidget *widget = editor; widget; widget = widget->parentWidget())
        widget->installEventFilter(&beneath);
    page->installEventFilter(&onPage);
    const QRect stretch(10, 10, 20, 20);
    page->update(stretch);
    QTRY_VERIFY(onPage.paints > 0);
    // The 20 by 20 stretch at (10,10) of the viewport, moved into window coordinates to match what
    // beneath recorded.
    const QRect inWindow = stretch.translated(page->mapTo(m_window.data(), QPoint(0, 0)));
    QVERIFY2(!beneath.painted.intersects(inWindow),
             qPrintable(QStringLiteral("%1 paints beneath the page").arg(beneath.paints)));
    // grab renders only the stretch, so (5,5) is a pixel inside it, and it must be white.
    QCOMPARE(page->grab(stretch).toImage().pixelColor(5, 5), QColor(Qt::white));
}

void tst_TabWidgetStatus::alignmentBothWays()
{
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setPlainText(QStringLiteral("para"));
    ui()->actionAlign_right->trigger();
    QVERIFY(editor->alignment() & Qt::AlignRight);
    ui()->actionAlign_center->trigger();
    // The horizontal mask drops any vertical bits, so only the horizontal alignment is compared.
    QCOMPARE(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Set through the slot rather than the menu: the actions must follow, with Justify checked and
    // Center cleared.
    tabs()->slotAlignmentChanged(Qt::AlignJustify);
    QVERIFY(ui()->actionJustify->isChecked());
    QVERIFY(!ui()->actionAlign_center->isChecked());
}

void tst_TabWidgetStatus::bulletsMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("style");
    QTest::newRow("Disc") << "actionDisc" << int(QTextListFormat::ListDisc);
    QTest::newRow("Decimal") << "actionDecimal" << int(QTextListFormat::ListDecimal);
    QTest::newRow("Roman Upper") << "actionRoman_Upper" << int(QTextListFormat::ListUpperRoman);
}

void tst_TabWidgetStatus::bulletsMenu()
{
    QFETCH(QString, action);
    QFETCH(int, style);
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setPlainText(QStringLiteral("item"));
    // The action is found by the object name in the row; it must put the cursor's paragraph in a
    // list of that style and leave exactly one entry of the bullets menu checked.
    m_window->findChild<QAction *>(action)->trigger();
    QTextList *list = editor->textCursor().currentList();
    QVERIFY(list);
    QCOMPARE(int(list->format().style()), style);
    const QList<QAction *> entries = ui()->menuBullets->actions();
    QCOMPARE(std::count_if(entries.cbegin(), entries.cend(), [](QAction *a) { return a->isChecked(); }), 1);
}

void tst_TabWidgetStatus::formattingFollowsTheCursor()
{
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setPlainText(QStringLiteral("plain bold"));
    QTextCursor bold(editor->document());
    // Position 6 is the start of "bold"; from there to the end the text becomes bold at 20 points.
    bold.setPosition(6);
    bold.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontPointSize(20);
    bold.mergeCharFormat(format);

    QTextCursor cursor(editor->document());
    // A cursor takes the format of the character before it: at 8 that is the "o" of "bold", so
    // Bold is checked and the size shows 20; at 2 it is the "l" of "plain", so Bold is cleared.
    cursor.setPosition(8);
    editor->setTextCursor(cursor);
    QVERIFY(ui()->actionBold->isChecked());
    auto *combo = ui()->mainToolBar->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QCOMPARE(combo->lineEdit()->text(), QStringLiteral("20"));
    cursor.setPosition(2);
    editor->setTextCursor(cursor);
    QVERIFY(!ui()->actionBold->isChecked());
}

void tst_TabWidgetStatus::chosenFontReachesTheText()
{
    UnicodeKaEditor *editor = tabs()->currentEditor();
    editor->setPlainText(QStringLiteral("word"));
    editor->selectAll();
    // The answerer takes the font dialog that actionChooseFont opens, sets 22 points, underline
    // and strike-out on it, and accepts.
    ModalAnswerer answerer;
    QFont chosen;
    answerer.expectDialog<QFontDialog>(QString(), [&chosen](QFontDialog *dialog) {
        QFont font = dialog->currentFont();
        font.setPointSize(22);
        font.setUnderline(true);
        font.setStrikeOut(true);
        dialog->setCurrentFont(font);
        // Read back from the dialog after setting it, so chosen is the font as the dialog holds
        // it.
        chosen = dialog->currentFont();
        dialog->accept();
    });
    ui()->actionChooseFont->trigger();
    QVERIFY2(answerer.isDone(), qPrintable(answerer.failure()));
    const QTextCharFormat format = editor->document()->begin().begin().fragment().charFormat();
    QCOMPARE(format.fontPointSize(), 22.0);
    QVERIFY(format.fontUnderline());
    QVERIFY(format.fontStrikeOut());
    // Weights are compared only by the side of Medium they fall on, bold or not.
    QCOMPARE(format.fontWeight() > QFont::Medium, chosen.weight() > QFont::Medium);
    QCOMPARE(tabs()->fontSize(), 22);
}

void tst_TabWidgetStatus::completionListTakesTheChosenFamily()
{
    // Loading the completer gives it a popup; a family chosen for the text must then reach the
    // popup, at 11 points.
    tabs()->slotLoadCompleter();
    QCompleter *completer = tabs()->utils()->completer();
    QVERIFY(completer && completer->popup());
    tabs()->slotTextFontFamily(QStringLiteral("Some Family"));
    QCOMPARE(completer->popup()->font().family(), QStringLiteral("Some Family"));
    QCOMPARE(completer->popup()->font().pointSize(), 11);
}

// Including the moc output is needed because tst_TabWidgetStatus declares Q_OBJECT inside this
// .cpp file.
YAVO_TEST_MAIN(tst_TabWidgetStatus)
#include "tst_tabwidgetstatus.moc"
