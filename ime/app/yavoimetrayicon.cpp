/*
 * A system tray program for the input method. Its context menu picks the Indic language, keyboard
 * layout, output encoding, English numerals and arkavattu, and passes each choice to the keyboard
 * hooks. The fields language, keyboard, encoding and indicEnabled mirror the checked actions and
 * are kept in QSettings between runs. The constructor's order matters: the menus and hooks must
 * exist before readSettings() checks actions and calls the hooks. Each change goes through
 * updateStatus(), which enables the entries that apply, rewrites the tool tip and schedules one
 * status balloon. The QuickBytes bar is a separate tool window, refreshed when its file changes on
 * disk.
 */
#include "ime/app/yavoimetrayicon.h"

#include "ime/app/aboutyavoime.h"
#include "ime/app/enginemenu.h"
#include "private/imeapplogging_p.h"
#include "private/imeresources_p.h"
#include "ime/app/traynotifier.h"
#include "ime/app/yavoimehelp.h"
#include "ime/app/yavoimemenu.h"
#include "ime/app/yavoqthooks.h"

#include "core/ansitounicode.h"
#include "core/keyboardlayouts.h"
#include "core/nuditoansi.h"
#include "core/sharedsettings.h"
#include "platform/keyboardbackend.h"
#include "widgets/yvmessagebox.h"
#include "widgets/yvquickbytestoolbar.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString settingsGroup = QStringLiteral("InputSettings");
const QString trayIconOn = QStringLiteral(":/resources/lo_trayIcon_16.png");
const QString trayIconOff = QStringLiteral(":/resources/lo_english_32.png");

// The hidden English entry of the Language menu.
constexpr int englishIndex = 9;
// The first Language entry. It is the fallback for a bad stored language and the only language for
// which arkavattu is enabled.
constexpr int kannadaIndex = 0;
// Only the layouts up to InScript come back from the store: a stored
// Phonetic-2 starts as Phonetic.
constexpr int lastStoredLayout = int(ImeKeyboardLayout::InScript);

// A stored number, or the fallback when it is missing, not a number or
// outside first..last: it indexes the menu's entries.
int storedIndex(const QSettings &settings, const QString &key, int fallback, int first, int last)
{
    bool ok = false;
    // The value is read as a string and then converted. For example, a stored language "12" is
    // outside 0..9 and "abc" is not a number, so both give the fallback.
    const int value = settings.value(key, QString::number(fallback)).toInt(&ok);
    return ok && value >= first && value <= last ? value : fallback;
}

} // namespace

// Status balloons go through the system tray's notifier; the other constructor takes any
// TrayNotifier.
YavoIMETrayIcon::YavoIMETrayIcon(QWidget *parent)
    : YavoIMETrayIcon(std::make_unique<SystemTrayNotifier>(), parent)
{
}

YavoIMETrayIcon::YavoIMETrayIcon(std::unique_ptr<TrayNotifier> balloonNotifier, QWidget *parent)
    : QWidget(parent)
    , notifier(std::move(balloonNotifier))
{
    // The tray icons and menus below are loaded from resource paths, so the resources are
    // registered first.
    registerYavoIMEResources();
    createQuickBytesBar();
    createLanguageMenus();
    createTrayMenu();
    // English stays in the exclusive group, so checking it unchecks every language, but the tray's
    // Language menu does not list it.
    englishAction->setVisible(false);
    createEngineMenu();

    // The hooks are made after the menus and before readSettings(), which calls them.
    hooks = new YavoQtHooks(this);
    hooks->setQuickBytesBar(quickBytesBar);
    connect(hooks.data(), &YavoQtHooks::toggleIndic, this, &YavoIMETrayIcon::onToggleIndic);

    readSettings();
    trayIcon->installEventFilter(this);
    trayIcon->show();

    // Whatever readSettings() set, the program starts with Indic input off: the unchecked entry
    // sends onToggleIMEIndicClicked() to applyActivation(), which sets indicEnabled to false and
    // tells the hooks.
    activateAction->setChecked(false);
    onToggleIMEIndicClicked();
}

YavoIMETrayIcon::~YavoIMETrayIcon()
{
    trayIcon->hide();
    writeSettings();
    // The bar was made with no parent, as a top-level window, so nothing else deletes it.
    delete quickBytesBar;
}

void YavoIMETrayIcon::readSettings()
{
    QSettings settings(settingsOrganization, settingsApplication);
    settings.beginGroup(settingsGroup);
    // A value that does not fit its menu starts as on the first start.
    language = storedIndex(settings, QStringLiteral("language"), kannadaIndex, 0, englishIndex);
    // Indices 0..9 match the ten Language entries; 9 checks the hidden English entry.
    languageGroup->actions().at(language)->setChecked(true);

    englishNumeralsAction->setChecked(settings.value(QStringLiteral("englishNumerals"), QStringLiteral("0")).toBool());

    // Phonetic-2, the entry after InScript, is never restored: a stored 3 falls back to Phonetic.
    keyboard = storedIndex(settings, QStringLiteral("keyboard"), int(ImeKeyboardLayout::Phonetic), 0, lastStoredLayout);
    layoutGroup->actions().at(keyboard)->setChecked(true);

    // setChecked() on a group's action does not emit triggered, so the handlers have not run and
    // the hooks are given the read values here.
    hooks->setIndicEnabled(true);
    hooks->setLanguage(language);
    hooks->setKeyboardLayout(keyboard);

    encoding = storedIndex(settings, QStringLiteral("encoding"), YavoQtHooks::EncodingUnicode,
                           YavoQtHooks::EncodingANSI, YavoQtHooks::EncodingUnicode);
    QAction *encodingAction = encoding == YavoQtHooks::EncodingANSI ? ansiAction : unicodeAction;
    encodingAction->setChecked(true);
    // The handler is called by hand for the same reason. Under ANSI it overrides the stored
    // layout: a stored Phonetic becomes KPRao, while InScript is kept.
    onEncodingActionToggled(encodingAction);

    const bool arkavattu = settings.value(QStringLiteral("isArkavattuOK"), QStringLiteral("0")).toBool();
    {
        // The blocker stops toggled from running the handler; it runs once below, so the entry's
        // Yes/No text is set even when the check state did not change.
        const QSignalBlocker blocker(arkavattuAction);
        arkavattuAction->setChecked(arkavattu);
    }
    onArkavattuActionToggled(arkavattu);
}

void YavoIMETrayIcon::writeSettings()
{
    QSettings settings(settingsOrganization, settingsApplication);
    settings.beginGroup(settingsGroup);
    settings.setValue(QStringLiteral("language"), language);
    settings.setValue(QStringLiteral("keyboard"), keyboard);
    settings.setValue(QStringLiteral("englishNumerals"), englishNumerals);
    settings.setValue(QStringLiteral("isArkavattuOK"), arkavattuAction->isChecked());
    settings.setValue(QStringLiteral("encoding"), encoding);
    settings.endGroup();
    // Writes the values out now instead of leaving them for QSettings to flush later.
    settings.sync();
}

YavoQtHooks *YavoIMETrayIcon::keyboardHooks() const
{
    return hooks;
}

yvQuickBytesToolBar *YavoIMETrayIcon::quickBytesToolBar() const
{
    return quickBytesBar;
}

bool YavoIMETrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void YavoIMETrayIcon::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}

void YavoIMETrayIcon::createQuickBytesBar()
{
    // The pointer is guarded, so the bar is made only once, or again after it has been destroyed.
    if (quickBytesBar)
        return;
    // A tool window that stays on top, shown only through the menu's Quick Bytes entry.
    quickBytesBar = new yvQuickBytesToolBar(yvQuickBytesToolBar::QB_IME);
    quickBytesBar->setWindowTitle(tr("YavoIME-QuickBytesbar"));
    quickBytesBar->setWindowFlags(quickBytesBar->windowFlags() | Qt::WindowStaysOnTopHint | Qt::Tool);
    quickBytesBar->setMinimumWidth(150);
    const QString path = SharedSettings::quickBytesPath();
    auto *watcher = new QFileSystemWatcher(this);
    watcher->addPath(path);
    // The bar is the connection's context, so the handler stops when the bar is destroyed.
    connect(watcher, &QFileSystemWatcher::fileChanged, quickBytesBar.data(), [this, watcher, path] {
        // An editor saves by renaming a new file over the old one; the
        // watch goes with the old file and is set again on the path.
        if (!watcher->files().contains(path) && QFileInfo::exists(path))
            watcher->addPath(path);
        // Rereads the file; any problem reaches the fileProblem handler below.
        quickBytesBar->updateToolbar();
    });
    // Its buttons are disabled here: a click has nothing to do.
    connect(quickBytesBar.data(), &yvQuickBytesToolBar::charClicked, this, [](const QString &) {});
    // The program has no window to show it in: one line on standard error,
    // as it tells of the IBus daemon.
    connect(quickBytesBar.data(), &yvQuickBytesToolBar::fileProblem, this,
            [](const QString &text) { qCWarning(lcImeApp).noquote() << text; });
    quickBytesBar->hide();
}

void YavoIMETrayIcon::createLanguageMenus()
{
    trayIcon = new QSystemTrayIcon(this);
    menu = new YavoIMEMenu(this);
    connect(menu, &YavoIMEMenu::lostFocus, this, &QWidget::close);

    languageMenu = new QMenu(tr("Language"), menu);
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusive(true);
    // The order fixes the index stored as "language" and passed to the hooks. English must stay
    // last, at englishIndex.
    const QString languages[] = {tr("Kannada"), tr("Telugu"), tr("Malayalam"), tr("Oriya"), tr("Hindi"),
                                 tr("Gujarati"), tr("Bengali"), tr("Gurumukhi"), tr("Tamil"),
                                 tr("English    [ Ctrl+F11 ]")};
    for (const QString &name : languages) {
        QAction *action = languageMenu->addAction(name);
        action->setCheckable(true);
        languageGroup->addAction(action);
    }
    englishAction = languageGroup->actions().at(englishIndex);
    connect(languageGroup, &QActionGroup::triggered, this, &YavoIMETrayIcon::onLanguageChanged);

    englishNumeralsAction = new QAction(tr("English Numerals"), this);
    englishNumeralsAction->setCheckable(true);
    connect(englishNumeralsAction, &QAction::toggled, this, &YavoIMETrayIcon::onEnglishNumeralsActionToggled);

    arkavattuAction = new QAction(tr("Arkavattu ()"), this);
    arkavattuAction->setCheckable(true);
    connect(arkavattuAction, &QAction::toggled, this, &YavoIMETrayIcon::onArkavattuActionToggled);

    encodingGroup = new QActionGroup(this);
    encodingGroup->setExclusive(true);
    ansiAction = new QAction(tr("ANSI"), this);
    // The number that onEncodingActionToggled() reads back from the action.
    ansiAction->setData(int(YavoQtHooks::EncodingANSI));
    unicodeAction = new QAction(tr("Unicode"), this);
    unicodeAction->setData(int(YavoQtHooks::EncodingUnicode));
    for (QAction *action : {ansiAction, unicodeAction}) {
        action->setCheckable(true);
        encodingGroup->addAction(action);
    }
    connect(encodingGroup, &QActionGroup::triggered, this, &YavoIMETrayIcon::onEncodingActionToggled);

    layoutMenu = new QMenu(tr("Keyboard Layout"), menu);
    layoutGroup = new QActionGroup(this);
    layoutGroup->setExclusive(true);
    // The entry order is the layout index: indexOf() in onKeyboardLayoutChanged() passes it
    // straight to the hooks.
    phoneticAction = layoutMenu->addAction(tr("Phonetic layout"));
    kpraoAction = layoutMenu->addAction(tr("KPRao(NUDI) layout"));
    inscriptAction = layoutMenu->addAction(tr("InScript layout"));
    phonetic2Action = layoutMenu->addAction(QIcon(), tr("Phonetic-2 layout"));
    for (QAction *action : {phoneticAction, kpraoAction, inscriptAction, phonetic2Action}) {
        action->setCheckable(true);
        layoutGroup->addAction(action);
    }
    connect(layoutGroup, &QActionGroup::triggered, this, &YavoIMETrayIcon::onKeyboardLayoutChanged);

    quitAction = new QAction(QIcon(), tr("&Quit"), this);
    connect(quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
}

void YavoIMETrayIcon::createTrayMenu()
{
    menu->addMenu(languageMenu);
    menu->addMenu(layoutMenu);
    menu->addSeparator();
    menu->addAction(englishNumeralsAction);
    menu->addAction(arkavattuAction);
    menu->addSeparator();
    menu->addAction(ansiAction);
    menu->addAction(unicodeAction);
    menu->addSeparator();
    convertAction = menu->addAction(tr("Convert ANSI text to Unicode..."));
    connect(convertAction, &QAction::triggered, this, &YavoIMETrayIcon::onConvertActionToggled);
    quickBytesAction = menu->addAction(tr("Quick Bytes..."));
    connect(quickBytesAction, &QAction::triggered, this, &YavoIMETrayIcon::onQuickBytesClicked);
    menu->addSeparator();
    aboutAction = menu->addAction(QIcon(), tr("About"));
    connect(aboutAction, &QAction::triggered, this, &YavoIMETrayIcon::slotAboutIME);
    helpAction = menu->addAction(QIcon(), tr("Help"));
    connect(helpAction, &QAction::triggered, this, &YavoIMETrayIcon::onHelpClicked);
    menu->addSeparator();
    activateAction = menu->addAction(QIcon(), tr("Activate [CTRL-F11 or ScrollLock]"));
    activateAction->setCheckable(true);
    connect(activateAction, &QAction::triggered, this, &YavoIMETrayIcon::onToggleIMEIndicClicked);
    menu->addAction(quitAction);

    trayIcon->setContextMenu(menu);
    trayIcon->setIcon(QIcon(trayIconOn));
    connect(trayIcon, &QSystemTrayIcon::activated, this, &YavoIMETrayIcon::slotIconActivated);

    // A state change often passes through updateStatus() more than once
    // before the event loop runs again: the user hears of it once.
    balloonTimer = new QTimer(this);
    // start() on a running timer restarts it, so any number of starts before the loop runs gives
    // one timeout.
    balloonTimer->setSingleShot(true);
    balloonTimer->setInterval(0);
    connect(balloonTimer, &QTimer::timeout, this, &YavoIMETrayIcon::showStatusBalloon);
}

void YavoIMETrayIcon::createEngineMenu()
{
    engineMenu = new EngineMenu(this);
    // The engine menu is handed the same action objects, not copies of their states.
    engineMenu->addChoices(languageMenu->title(), languageGroup->actions(), languageMenu->menuAction());
    engineMenu->addChoices(layoutMenu->title(), layoutGroup->actions(), layoutMenu->menuAction());
    engineMenu->addChoices(tr("Output Encoding"), encodingGroup->actions());
    engineMenu->addToggle(tr("Indic Input [CTRL-F11 or ScrollLock]"), activateAction);
    engineMenu->addCommand(quitAction);
    // The tool tip names the keyboard backend's state, so it is rewritten when that state changes.
    connect(engineMenu, &EngineMenu::keyboardAvailabilityChanged, this, &YavoIMETrayIcon::updateToolTip);
}

void YavoIMETrayIcon::updateStatus()
{
    languageMenu->setEnabled(indicEnabled);
    layoutMenu->setEnabled(indicEnabled);
    ansiAction->setEnabled(indicEnabled);
    unicodeAction->setEnabled(indicEnabled);
    englishNumeralsAction->setEnabled(indicEnabled);
    const bool unicode = encoding == YavoQtHooks::EncodingUnicode;
    // Under ANSI only KPRao and InScript type, so the phonetic layouts are disabled.
    phoneticAction->setEnabled(unicode);
    phonetic2Action->setEnabled(unicode);
    // Arkavattu applies to Kannada alone.
    arkavattuAction->setEnabled(indicEnabled && language == kannadaIndex);

    updateToolTip();
    balloonTimer->start();
}

QString YavoIMETrayIcon::statusText() const
{
    if (!indicEnabled)
        return tr("press [CTRL-F11] or [ScrollLock]!");
    const QAction *layout = layoutGroup->checkedAction();
    const QString layoutText = layout ? layout->text() : QString();
    // ANSI output is Kannada whatever language is checked, e.g. "Kannada-KPRao(NUDI) layout-ANSI".
    if (ansiAction->isChecked())
        return tr("Kannada-%1-ANSI").arg(layoutText);
    const QAction *lang = languageGroup->checkedAction();
    const QAction *enc = encodingGroup->checkedAction();
    // For example, Hindi with Phonetic and Unicode gives "Hindi-Phonetic layout-Unicode".
    return tr("%1-%2-%3").arg(lang ? lang->text() : QString(), layoutText, enc ? enc->text() : QString());
}

void YavoIMETrayIcon::updateToolTip()
{
    QString keyboard;
    // The three cases cover every availability; the text is rebuilt on each call.
    switch (Platform::KeyboardBackend::current()->availability()) {
    case Platform::KeyboardBackend::Availability::Available:
        keyboard = tr("Typing through IBus (engine \"Yavo\")");
        break;
    case Platform::KeyboardBackend::Availability::Waiting:
        keyboard = tr("Waiting for the IBus daemon");
        break;
    case Platform::KeyboardBackend::Availability::Unavailable:
        keyboard = tr("No keyboard: typing is left alone");
        break;
    }
    trayIcon->setToolTip(tr("YavoIME") + QLatin1Char('\n') + statusText() + QLatin1Char('\n') + keyboard);
}

void YavoIMETrayIcon::showStatusBalloon()
{
    // The balloon has no title; its text is the same status as the tool tip's middle line.
    notifier->showMessage(trayIcon, QString(), statusText(), trayIcon->icon(), balloonMsecs);
}

void YavoIMETrayIcon::updateTrayIcon()
{
    trayIcon->setIcon(QIcon(indicEnabled ? trayIconOn : trayIconOff));
    updateStatus();
}

void YavoIMETrayIcon::activateLanguage(int lang)
{
    // Picking the language already active changes nothing and shows no balloon.
    if (indicEnabled && language == lang)
        return;
    indicEnabled = true;
    language = lang;
    hooks->setIndicEnabled(true);
    hooks->setLanguage(lang);
    updateTrayIcon();
}

void YavoIMETrayIcon::applyActivation()
{
    // Both on and off follow the Activate entry's check state.
    indicEnabled = activateAction->isChecked();
    hooks->setIndicEnabled(indicEnabled);
    updateTrayIcon();
}

void YavoIMETrayIcon::onMessageReceived(const QString &)
{
    updateStatus();
}

void YavoIMETrayIcon::slotIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The tray itself shows the context menu on a right click; the
    // activation that follows must not hide it again.
    if (reason == QSystemTrayIcon::Context && trayIcon->contextMenu())
        return;
    // A left click or double click toggles the menu at the pointer.
    if (menu->isVisible())
        menu->hide();
    else
        menu->popup(QCursor::pos());
}

void YavoIMETrayIcon::onLanguageChanged(QAction *action)
{
    const int index = languageGroup->actions().indexOf(action);
    // Indices 0..8 are languages. English changes no language; it applies the Activate entry's
    // state again.
    if (index >= 0 && index < englishIndex)
        activateLanguage(index);
    else if (action == englishAction)
        applyActivation();
}

void YavoIMETrayIcon::onEnglishNumeralsActionToggled(bool b)
{
    englishNumerals = b;
    hooks->setEnglishNumerals(b);
    // The setting also goes into the shared settings, where the library's other programs read it.
    SharedSettings::setEnglishNumerals(b);
}

void YavoIMETrayIcon::onArkavattuActionToggled(bool b)
{
    hooks->setArkavattu(b);
    // The sample shows what the setting types for RA, virama and YA: with
    // it the repha below YA, without it a joiner that keeps RA's half form.
    const QString sample = b ? QStringLiteral("\u0CB0\u0CCD\u0CAF") : QStringLiteral("\u0CB0\u0CCD\u200D\u0CAF");
    arkavattuAction->setToolTip(sample);
    arkavattuAction->setText(tr("Arkavattu -%1 (%2)").arg(b ? tr("Yes") : tr("No"), sample));
}

void YavoIMETrayIcon::onEncodingActionToggled(QAction *action)
{
    encoding = action->data().toInt();
    hooks->setEncoding(encoding);
    if (encoding == YavoQtHooks::EncodingANSI) {
        // Nudi glyphs are typed with the KPRao and InScript layouts only.
        if (inscriptAction->isChecked()) {
            // InScript is kept. Any other layout is replaced by KPRao, whose entry is checked here
            // because setChecked() does not reach onKeyboardLayoutChanged().
            keyboard = int(ImeKeyboardLayout::InScript);
        } else {
            kpraoAction->setChecked(true);
            keyboard = int(ImeKeyboardLayout::KPRao);
        }
        hooks->setKeyboardLayout(keyboard);
    }
    updateStatus();
}

void YavoIMETrayIcon::onKeyboardLayoutChanged(QAction *action)
{
    const int index = layoutGroup->actions().indexOf(action);
    // Re-choosing the current layout does nothing.
    if (index < 0 || index == keyboard)
        return;
    keyboard = index;
    hooks->setKeyboardLayout(index);
    updateStatus();
}

void YavoIMETrayIcon::onConvertActionToggled()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    auto *box = new yvMessageBox(this);
    // Empty or whitespace-only clipboard text gets the steps of the conversion instead.
    if (text.trimmed().isEmpty()) {
        box->setMessage(tr("ANSI ಯಿಂದ Unicode Convert ಮಾಡಲು ಈ ಕೆಳಕಂಡಂತೆ ಮಾಡಿ:") + QStringLiteral("\n\n")
                        + tr("1) ANSI ಪಠ್ಯ select ಮಾಡಿ, COPY ಮಾಡಿ (Ctrl+c ಒತ್ತಿ) ಕೊಳ್ಳಿ ") + QLatin1Char('\n')
                        + tr("2) ಈಗ YavoIME ನಲ್ಲಿ \"Convert\" ಮೆನುವನ್ನು ಒತ್ತಿ") + QLatin1Char('\n')
                        + tr("3) ನೀವು ಕಾಪಿಕೊಂಡ ಪಠ್ಯದ ಯೂನಿಕೋಡ್ ಪಠ್ಯ ಈಗ ಸಿದ್ದವಾಗುತ್ತೆ.") + QLatin1Char('\n')
                        + tr("4) ಈಗ ನಿಮಗೆ ಬೇಕಾದ ಕಡೆ ಪೇಸ್ಟ್(Ctrl+v) ಮಾಡಿ.") + QStringLiteral("\n\n"));
    } else {
        NudiToAnsi nudiToAnsi;
        AnsiToUnicode ansiToUnicode;
        // The copied text passes through the Nudi converter and then the ANSI-to-Unicode
        // converter, and the result replaces it on the clipboard, ready to paste.
        clipboard->setText(ansiToUnicode.convertText(nudiToAnsi.convertText(text)));
        box->setMessage(tr("1) ಯೂನಿಕೋಡ್ ಪಠ್ಯ ಸಿದ್ದವಾಗಿದೆ") + QLatin1Char('\n')
                        + tr("2) ಈಗ ನಿಮಗೆ ಬೇಕಾದ ಕಡೆ ಪೇಸ್ಟ್(Ctrl+v) ಮಾಡಿ.") + QLatin1Char('\n'));
    }
    // The box is parented to this widget and shown without blocking the tray.
    box->show();
}

void YavoIMETrayIcon::onToggleIMEIndicClicked()
{
    if (activateAction->isChecked()) {
        activateAction->setText(tr("Deactivate [CTRL-F11 or ScrollLock]"));
        // Rechecks the active language's entry, which English may have unchecked, before turning
        // input on.
        languageGroup->actions().at(language)->setChecked(true);
        activateLanguage(language);
    } else {
        activateAction->setText(tr("Activate [CTRL-F11 or ScrollLock]"));
        applyActivation();
    }
    // updateStatus() may run twice here; the zero-interval timer gives one balloon.
    updateTrayIcon();
}

void YavoIMETrayIcon::slotAboutIME()
{
    (new AboutYavoIME(this))->show();
}

void YavoIMETrayIcon::onHelpClicked()
{
    (new YavoIMEHelp(this))->show();
}

void YavoIMETrayIcon::onQuickBytesClicked()
{
    createQuickBytesBar();
    quickBytesBar->show();
    quickBytesBar->raise();
}

void YavoIMETrayIcon::onToggleIndic()
{
    // The hooks' Ctrl+F11 or ScrollLock toggle acts as a click on the entry; setChecked() emits no
    // triggered, so the handler is called directly.
    activateAction->setChecked(!activateAction->isChecked());
    onToggleIMEIndicClicked();
}
