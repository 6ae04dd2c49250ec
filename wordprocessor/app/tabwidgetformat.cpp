// The tab widget's menus of script, keyboard and encoding, and the
// formatting widgets it adds to the main toolbar.
#include "app/tabwidget.h"

#include "app/installedfontfamily.h"
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "editor/unicodekaeditor.h"
#include "utils/utils.h"

#include <QActionGroup>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QToolBar>

namespace {

// Index of English among the language positions: the last entry of languageStatusNames, the value
// a menu position past it is clamped to, and the one value at which the English action shows the
// English icon.
constexpr int englishLanguage = 9;

// Indexed by language position 0 to 9. QT_TRANSLATE_NOOP only marks each name for the "TabWidget"
// context; tr() in updateLanguageStatus translates it each time it is shown, so a later language
// change is picked up.
const char *const languageStatusNames[] = {
    QT_TRANSLATE_NOOP("TabWidget", "Kannada"), QT_TRANSLATE_NOOP("TabWidget", "Telugu"),
    QT_TRANSLATE_NOOP("TabWidget", "Malayalam"), QT_TRANSLATE_NOOP("TabWidget", "Oriya"),
    QT_TRANSLATE_NOOP("TabWidget", "Hindi"), QT_TRANSLATE_NOOP("TabWidget", "Gujarathi"),
    QT_TRANSLATE_NOOP("TabWidget", "Bengali"), QT_TRANSLATE_NOOP("TabWidget", "Gurmukhi"),
    QT_TRANSLATE_NOOP("TabWidget", "Tamil"), QT_TRANSLATE_NOOP("TabWidget", "English")};

// The text encoding each entry of the Encoding menu writes: the one its
// label names. The hidden ANSI entry writes UTF-8. The settings keep the
// entry's position in the menu, not this encoding.
struct EncodingEntry
{
    // A pointer to a member of the form, not to an action: onEncodingActionTriggered applies it
    // with ->* to the live form, which lets the table stay constexpr.
    QAction *Ui::MainWindow::*action;
    Utils::TextEncoding encoding;
};

// Looked up by action pointer, not by position, so the order of rows does not decide the result; a
// menu action missing from the table ends up as UTF-8.
constexpr EncodingEntry encodingEntries[] = {
    { &Ui::MainWindow::actionANSI, Utils::Utf8 },      { &Ui::MainWindow::actionUTF_8, Utils::Utf8 },
    { &Ui::MainWindow::actionUTF_16, Utils::Utf16 },   { &Ui::MainWindow::actionUTF_16BE, Utils::Utf16BE },
    { &Ui::MainWindow::actionUTF_32, Utils::Utf32 },   { &Ui::MainWindow::actionUTF_32BE, Utils::Utf32BE },
};

struct KeyboardStatus
{
    const char *name;
    const char *icon;
};
// Indexed by keyboard position; updateKeyboardStatus clamps to 0..5 to match the six rows, so a
// seventh keyboard entry would need a row here and a new bound there.
const KeyboardStatus keyboardStatus[] = {
    {QT_TRANSLATE_NOOP("TabWidget", "Phonetic"), ":/resources/lo_baraha_32.png"},
    {QT_TRANSLATE_NOOP("TabWidget", "KPRao"), ":/resources/lo_kagapa_32.png"},
    {QT_TRANSLATE_NOOP("TabWidget", "InScript"), ":/resources/lo_inscript_32.png"},
    {QT_TRANSLATE_NOOP("TabWidget", "Transliteration"), ":/resources/lo_indlish_32.png"},
    {QT_TRANSLATE_NOOP("TabWidget", "Phonetic-2"), ":/resources/lo_inscript_32.png"},
    {QT_TRANSLATE_NOOP("TabWidget", "KPRao - Extended"), ":/resources/lo_kagapa_32.png"}};

// Each entry of an exclusive menu, separators left out, in menu order.
QList<QAction *> groupMenu(QMenu *menu, QActionGroup *group)
{
    QList<QAction *> list;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // An action has to be checkable before an exclusive group can check it; checking one then
        // unchecks the one checked before, and both emit toggled().
        action->setCheckable(true);
        group->addAction(action);
        // The position in the returned list, with separators left out, is the language, bullet or
        // keyboard number that the slots and the editors exchange.
        list.append(action);
    }
    return list;
}

} // namespace

// Each toolbar widget is first looked up on the toolbar by object name, and each menu group is
// built only while its list is empty. A second call therefore reuses those widgets and groups
// instead of adding duplicates.
void TabWidget::createFormatToolBar()
{
    Ui::MainWindow *ui = m_mainWindow->ui();
    QToolBar *toolBar = ui->mainToolBar;

    if (m_languageActions.isEmpty()) {
        // The group is parented to the menu, so it is deleted with the menu.
        m_languageGroup = new QActionGroup(ui->menuLanguage);
        m_languageActions = groupMenu(ui->menuLanguage, m_languageGroup);
        for (QAction *action : qAsConst(m_languageActions))
            connect(action, SIGNAL(toggled(bool)), this, SLOT(slotLanguageActionToggled(bool)));
    }

    // addWidget makes the combo box a child of the toolbar, which is why findChild finds it by
    // name on a later call.
    m_comboSize = toolBar->findChild<QComboBox *>(QStringLiteral("comboSize"));
    if (!m_comboSize) {
        m_comboSize = new QComboBox;
        m_comboSize->setObjectName(QStringLiteral("comboSize"));
        // The label goes in before the combo box so it stands to its left. The untranslated text
        // is kept so retranslate can translate it again.
        addToolBarLabel(QT_TR_NOOP(" Font Size: "));
        toolBar->addWidget(m_comboSize);
        m_comboSize->setEditable(true);
        m_comboSize->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_comboSize->setMinimumContentsLength(3);
        // QFontDatabase::standardSizes includes 12. If it did not, findText below would return -1
        // and the box would show no size.
        const QList<int> sizes = QFontDatabase::standardSizes();
        for (int size : sizes)
            m_comboSize->addItem(QString::number(size));
        // activated() comes only from a user choice or Enter in the field, not from
        // setCurrentIndex below, so the initial selection formats nothing.
        connect(m_comboSize, SIGNAL(activated(QString)), this, SLOT(slotTextSize(QString)));
        m_comboSize->setCurrentIndex(m_comboSize->findText(QStringLiteral("12")));
        // Typed sizes are whole numbers from 1 to 9999. The validator is parented to the combo box
        // and is deleted with it.
        m_comboSize->lineEdit()->setValidator(new QIntValidator(1, 9999, m_comboSize));
    }

    if (m_bulletActions.isEmpty()) {
        m_bulletGroup = new QActionGroup(ui->menuBullets);
        m_bulletActions = groupMenu(ui->menuBullets, m_bulletGroup);
        for (QAction *action : qAsConst(m_bulletActions))
            connect(action, SIGNAL(toggled(bool)), this, SLOT(slotButtetsActionToggled(bool)));
    }

    if (m_keyboardActions.isEmpty()) {
        m_keyboardGroup = new QActionGroup(ui->menuKeyboard);
        m_keyboardActions = groupMenu(ui->menuKeyboard, m_keyboardGroup);
        for (QAction *action : qAsConst(m_keyboardActions))
            connect(action, SIGNAL(toggled(bool)), this, SLOT(slotKeyboardActionToggled(bool)));
    }

    m_comboFont = toolBar->findChild<QFontComboBox *>(QStringLiteral("comboFontFamily"));
    if (!m_comboFont) {
        m_comboFont = new QFontComboBox;
        m_comboFont->setObjectName(QStringLiteral("comboFontFamily"));
        m_comboFont->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // setPixelSize replaces the point size, so the box draws its own text at 9 pixels on any
        // screen.
        QFont small = m_comboFont->font();
        small.setPixelSize(9);
        m_comboFont->setFont(small);
        toolBar->addSeparator();
        addToolBarLabel(QT_TR_NOOP(" Font: "));
        toolBar->addWidget(m_comboFont);
        // A name chosen from the list arrives through activated(); a typed name arrives through
        // editingFinished on Enter or loss of focus.
        connect(m_comboFont, SIGNAL(activated(QString)), this, SLOT(slotTextFontFamily(QString)));
        connect(m_comboFont->lineEdit(), &QLineEdit::editingFinished, this, &TabWidget::onFontFamilyEdited);
    }

    m_prefixLengthSpinBox = toolBar->findChild<QSpinBox *>(QStringLiteral("prefixLengthSpinBox"));
    if (!m_prefixLengthSpinBox) {
        m_prefixLengthSpinBox = new QSpinBox(this);
        m_prefixLengthSpinBox->setObjectName(QStringLiteral("prefixLengthSpinBox"));
        // The spin box allows 1 and 2, but setAutoComplpetePrefixLength raises anything under 3
        // back to 3.
        m_prefixLengthSpinBox->setRange(1, 26);
        toolBar->addSeparator();
        addToolBarLabel(QT_TR_NOOP(" Auto complete after "));
        toolBar->addWidget(m_prefixLengthSpinBox);
        addToolBarLabel(QT_TR_NOOP(" keys"));
        m_prefixLengthSpinBox->setToolTip(tr("Auto complete prefix length"));
        connect(m_prefixLengthSpinBox, SIGNAL(valueChanged(int)),
                this, SLOT(setAutoComplpetePrefixLength(int)));
    }

    // Every action of the menu joins the group. Its positions in menu->actions() are what
    // textEncodingIndex returns and setTextEncodingIndex takes.
    m_encodingGroup = new QActionGroup(ui->menuEncoding);
    for (QAction *action : ui->menuEncoding->actions())
        m_encodingGroup->addAction(action);
    connect(ui->menuEncoding, &QMenu::triggered, this, &TabWidget::onEncodingActionTriggered);

    // The fields are typed into after a click; Tab and the window's first
    // focus stay with the document.
    for (QWidget *field : {static_cast<QWidget *>(m_comboSize), static_cast<QWidget *>(m_comboFont),
                           static_cast<QWidget *>(m_prefixLengthSpinBox)})
        field->setFocusPolicy(Qt::ClickFocus);

    // Queued, so slotLoadCompleter runs only after control returns to the event loop, never inside
    // the call that emits loadCompleter.
    connect(this, &TabWidget::loadCompleter, this, &TabWidget::slotLoadCompleter, Qt::QueuedConnection);
}

void TabWidget::addToolBarLabel(const char *text)
{
    // The text must have static storage, as QT_TR_NOOP literals do, because the pointer is kept in
    // m_toolBarLabels for retranslation.
    auto *label = new QLabel(tr(text), this);
    m_mainWindow->ui()->mainToolBar->addWidget(label);
    m_toolBarLabels.append({label, text});
}

void TabWidget::changeEvent(QEvent *event)
{
    // The base class handles the event first; LanguageChange arrives when a translator is
    // installed or removed.
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The texts the tab widget set itself; the form's are the main window's.
void TabWidget::retranslate()
{
    for (const auto &label : qAsConst(m_toolBarLabels)) {
        // An entry whose label pointer reads null is skipped.
        if (label.first)
            label.first->setText(tr(label.second));
    }
    // The spin box exists only after createFormatToolBar has run.
    if (m_prefixLengthSpinBox)
        m_prefixLengthSpinBox->setToolTip(tr("Auto complete prefix length"));
    if (QWidget *corner = cornerWidget(Qt::TopRightCorner))
        corner->setToolTip(tr("Close Current Tab"));
    for (int i = 0; i < count(); ++i)
        nameCloseButton(i);
    // Running the status updates again with the stored positions rebuilds both status labels in
    // the new language.
    updateLanguageStatus(m_language);
    updateKeyboardStatus(m_keyboard);
    if (m_currentEditor) {
        // Emitting the editor's signals makes every slot connected to them run again, so texts
        // they produce can be rewritten.
        emit m_currentEditor->textChanged();
        emit m_currentEditor->cursorPositionChanged();
        showCursorStatus();
    }
}

void TabWidget::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    // Buttons of tabs inserted later get the same tooltip as the existing ones.
    nameCloseButton(index);
}

// The tab bar's own close buttons name themselves in Qt's words, which the
// program's translation does not reach: they say what File > Close Tab says.
void TabWidget::nameCloseButton(int index)
{
    // iconText() falls back to the action's text without ampersands and a trailing ellipsis, so
    // the tooltip reads like the menu entry.
    const QString text = m_mainWindow->ui()->actionClose->iconText();
    // Depending on the style, the close button may sit on either side; tabButton returns null for
    // a side without one.
    for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
        if (QWidget *button = tabBar()->tabButton(index, side))
            button->setToolTip(text);
    }
}

void TabWidget::connectActions()
{
    Ui::MainWindow *ui = m_mainWindow->ui();
    connect(this, SIGNAL(currentChanged(int)), this, SLOT(slotCurrentChanged(int)));
    // The group makes the four alignment actions exclusive, and its triggered() passes the action
    // that was chosen.
    auto *alignment = new QActionGroup(ui->mainToolBar);
    for (QAction *action : {ui->actionJustify, ui->actionAlign_center, ui->actionAlign_left, ui->actionAlign_right})
        alignment->addAction(action);
    connect(alignment, SIGNAL(triggered(QAction*)), this, SLOT(slotTextAlign(QAction*)));
    connect(ui->actionAscending, SIGNAL(triggered()), this, SLOT(slotSortAscending()));
    connect(ui->actionDescending, SIGNAL(triggered()), this, SLOT(slotSortDescending()));
    connect(ui->actionChooseFont, SIGNAL(triggered()), this, SLOT(onChooseFontClicked()));
    connect(ui->actionIncreaseTextSize, SIGNAL(triggered()), this, SLOT(onIncreaseTextSizeClicked()));
    connect(ui->actionDecreaseTextSize, SIGNAL(triggered()), this, SLOT(onDecreaseTextSizeClicked()));
    connect(ui->actionTabbar, SIGNAL(toggled(bool)), this, SLOT(slotSetTabbarVisible(bool)));
    connect(ui->actionSpell_Check_As_You_Type, SIGNAL(toggled(bool)),
            this, SLOT(setSpellCheckAsYouType(bool)));
    connectEditingActions();
}

// --- Language -----------------------------------------------------------

void TabWidget::slotLanguageActionToggled(bool checked)
{
    // Checking one action in the exclusive group also toggles the previously checked one off; only
    // the newly checked one gets past this test.
    if (!checked || !m_languageGroup->checkedAction())
        return;
    const int position = m_languageActions.indexOf(m_languageGroup->checkedAction());
    // A menu position past English, for example 10, is treated as English, 9.
    slotChangeLanguage(position > englishLanguage ? englishLanguage : position);
}

void TabWidget::slotChangeLanguage(int language)
{
    UnicodeKaEditor *editor = m_currentEditor;
    // Returning when the editor already has this language ends the loop in which
    // slotLanguageChanged checks the action and toggled() comes back here.
    if (!editor || editor->language() == language)
        return;
    m_comboFont->setWritingSystem(Utils::writingSystem(language));
    editor->changeLanguage(language);
    editor->setLanguageFont(language);
    editor->setFocus();
    // Positions 3 and 8 are Oriya and Tamil in languageStatusNames; those two and English get no
    // layout help.
    m_mainWindow->ui()->actionKeyboardLayoutHelp->setEnabled(language != 3 && language != 8
                                                              && language != englishLanguage);
    updateLanguageStatus(language);
    bindFindPanel();
}

void TabWidget::slotLanguageChanged(int language)
{
    // When nothing is checked, indexOf gives -1, so the check for 0 or more keeps -1 from counting
    // as a match; it is then rejected at the range test.
    if (m_languageActions.indexOf(m_languageGroup->checkedAction()) == language && language >= 0)
        return;
    if (language < 0 || language >= m_languageActions.size())
        return;
    // Checking the action reaches slotChangeLanguage through toggled(); that returns at once if
    // the current editor already uses this language.
    m_languageActions.at(language)->setChecked(true);
    m_comboFont->setWritingSystem(Utils::writingSystem(language));
    updateLanguageStatus(language);
}

void TabWidget::updateLanguageStatus(int index)
{
    m_language = index;
    // An out-of-range position shows the first name, Kannada, but m_language keeps the raw value.
    const int nameIndex = index >= 0 && index <= englishLanguage ? index : 0;
    m_languageLabel->setText(tr("<b>Language</b>: %1").arg(tr(languageStatusNames[nameIndex])));
    QAction *english = m_mainWindow->ui()->actionEnglishLanguage;
    if (index == englishLanguage) {
        english->setIcon(QIcon(QStringLiteral(":/resources/lo_english_32.png")));
    } else {
        english->setIcon(QIcon(QStringLiteral(":/resources/lo_kannada_32.png")));
        // Any value other than English, out-of-range ones included, is remembered as the last
        // Indic language.
        m_lastIndicLanguage = index;
    }
}

// --- Keyboard -----------------------------------------------------------

void TabWidget::slotKeyboardActionToggled(bool checked)
{
    if (!checked || !m_keyboardGroup->checkedAction())
        return;
    // Unlike the language slot, the position is passed on without clamping.
    slotChangeKeyboard(m_keyboardActions.indexOf(m_keyboardGroup->checkedAction()));
}

void TabWidget::slotChangeKeyboard(int keyboard)
{
    UnicodeKaEditor *editor = m_currentEditor;
    if (!editor || editor->keyboard() == keyboard)
        return;
    editor->setKeyboard(keyboard);
    updateKeyboardStatus(keyboard);
    bindFindPanel();
}

void TabWidget::slotKeyboardChanged(int keyboard)
{
    // With nothing checked, indexOf would give -1 and match a keyboard of -1; this guard lets -1
    // go on, and the range test below turns it into 0.
    if (m_keyboardGroup->checkedAction()
        && m_keyboardActions.indexOf(m_keyboardGroup->checkedAction()) == keyboard)
        return;
    if (keyboard < 0 || keyboard >= m_keyboardActions.size())
        keyboard = 0;
    // toggled() leads to slotChangeKeyboard, which returns early when the current editor already
    // has that keyboard.
    m_keyboardActions.at(keyboard)->setChecked(true);
    updateKeyboardStatus(keyboard);
}

void TabWidget::updateKeyboardStatus(int index)
{
    m_keyboard = index;
    const KeyboardStatus &status = keyboardStatus[index >= 0 && index <= 5 ? index : 0];
    m_keyboardLabel->setText(tr("<b>Keyboard</b>: %1").arg(tr(status.name)));
    m_mainWindow->ui()->actionKeyboardLayout->setIcon(QIcon(QString::fromLatin1(status.icon)));
}

// --- Encoding -----------------------------------------------------------

void TabWidget::onEncodingActionTriggered(QAction *action)
{
    // An action missing from the table leaves UTF-8.
    int encoding = Utils::Utf8;
    for (const EncodingEntry &entry : encodingEntries) {
        if (m_mainWindow->ui()->*entry.action == action)
            encoding = entry.encoding;
    }
    // The chosen encoding is given to every open tab, not only the current one.
    for (int i = 0; i < count(); ++i) {
        if (UnicodeKaEditor *editor = editorAtIndex(i))
            editor->setTextEncodingIndex(encoding);
    }
}

void TabWidget::setTextEncodingIndex(int encodingIndex)
{
    const QList<QAction *> actions = m_mainWindow->ui()->menuEncoding->actions();
    // An out-of-range position, for example a stored -1, falls back to the second menu entry.
    if (encodingIndex < 0 || encodingIndex >= actions.size())
        encodingIndex = 1;
    // setChecked emits toggled(), not triggered(), so this moves the menu's check without changing
    // any editor's encoding.
    actions.at(encodingIndex)->setChecked(true);
}

int TabWidget::textEncodingIndex() const
{
    // Returns -1 when nothing in the group is checked.
    return m_mainWindow->ui()->menuEncoding->actions().indexOf(m_encodingGroup->checkedAction());
}

// --- Font family and size -----------------------------------------------

QString TabWidget::fontFamily() const
{
    return m_comboFont ? m_comboFont->currentText() : QString();
}

void TabWidget::slotTextFontFamily(const QString &f)
{
    if (f.isEmpty())
        return;
    if (UnicodeKaEditor *editor = m_currentEditor) {
        editor->slotTextFontFamily(f);
        editor->setFocus();
    }
    // The completion list follows the chosen family, at 11 points.
    if (m_completer && m_completer->popup())
        m_completer->popup()->setFont(QFont(f, 11));
}

void TabWidget::slotFontFamilyChanged(const QString &family)
{
    if (family.isEmpty())
        return;
    // A family the machine lacks (the Windows defaults) falls back to an
    // installed one of the same script, so the font box is never empty.
    const QString installed = installedFamily(family);
    if (m_comboFont) {
        // The case-insensitive test treats a family that differs only in letter case as the
        // current one.
        if (m_comboFont->currentText().compare(installed, Qt::CaseInsensitive) == 0) {
            // Told at every cursor move: the field is repainted only for a
            // name it does not show yet.
            if (m_comboFont->lineEdit()->text() != installed)
                m_comboFont->lineEdit()->setText(installed);
            return;
        }
        // MatchFixedString compares without case; a name the list lacks gives -1, which clears the
        // selection.
        m_comboFont->setCurrentIndex(m_comboFont->findText(installed, Qt::MatchFixedString));
    }
    slotTextFontFamily(installed);
}

QString TabWidget::installedFamily(const QString &family) const
{
    return installedFontFamily(family, Utils::writingSystem(m_language));
}

void TabWidget::slotTextSize(const QString &p)
{
    if (UnicodeKaEditor *editor = m_currentEditor) {
        QTextCharFormat format;
        // A text that is not a number gives 0, so nothing is formatted, but focus still returns to
        // the editor.
        const qreal size = p.toDouble();
        if (size > 0) {
            format.setFontPointSize(size);
            editor->mergeFormatOnWordOrSelection(format);
        }
        editor->setFocus();
    }
    // "10.5" applies 10.5 points above, yet toInt() gives 0 here, so m_fontSize becomes 12; an
    // empty text also gives 12.
    const int size = p.toInt();
    m_fontSize = size == 0 ? 12 : size;
}

// --- Completion and spelling --------------------------------------------

void TabWidget::setAutoComplpetePrefixLength(int length)
{
    const int v = qMax(3, length);
    // If the user steps to 2, v is 3 and differs from the box, so setValue(3) emits
    // valueChanged(3). That second call finds them equal and gives 3 to every tab.
    if (m_prefixLengthSpinBox->value() == v) {
        for (int i = 0; i < count(); ++i) {
            if (UnicodeKaEditor *editor = editorAtIndex(i))
                editor->setAutoComplpetePrefixLength(v);
        }
    } else {
        m_prefixLengthSpinBox->setValue(v);
    }
}

int TabWidget::autoComplpetePrefixLength() const
{
    return m_prefixLengthSpinBox->value();
}

void TabWidget::setSpellCheckAsYouType(bool on)
{
    QAction *action = m_mainWindow->ui()->actionSpell_Check_As_You_Type;
    if (action->isChecked() != on) {
        // Its toggled() brings the new state back here, once.
        action->setChecked(on);
        return;
    }
    // Only a state that already matches the action reaches every open editor.
    for (int i = 0; i < count(); ++i) {
        if (UnicodeKaEditor *editor = editorAtIndex(i))
            editor->setSpellCheckAsYouType(on);
    }
}

bool TabWidget::spellCheckAsYouType() const
{
    return m_mainWindow->ui()->actionSpell_Check_As_You_Type->isChecked();
}
