#include "widgets/yvquickbytestoolbar.h"

#include "core/indicchars.h"
#include "core/sharedsettings.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QToolButton>
#include <QUrl>
#include <QWidgetAction>

// The default QuickBytes file is compiled into the (static) common library;
// referring to its initialiser keeps the linker from dropping it.
static void initQuickBytesResource()
{
    Q_INIT_RESOURCE(yavocommon);
}

namespace {

const QString defaultFilePath = QStringLiteral(":/resources/quickbytes.txt");
// A tool tip shows some lines of a text; a longer one is cut for it.
constexpr int MaxToolTipLength = 500;

void copyDefaultFileIfMissing()
{
    const QString path = SharedSettings::quickBytesPath();
    if (!QFile::exists(path))
        QFile::copy(defaultFilePath, path);
}

} // namespace

yvQuickBytesToolBar::yvQuickBytesToolBar(QB_Type type, QWidget *parent)
    : QToolBar(tr("QuickBytesbar"), parent)
    , m_type(type)
{
    initQuickBytesResource();

    setStyleSheet(QStringLiteral(
        "QToolBar{padding: 0; margin:0; background-color: qlineargradient(spread:pad, "
        "x1:0, y1:0, x2:1, y2:1,   stop:0 #DCDCDC, stop:1 #C0C0C0); color: #000000; "
        "border-radius: 1px;} QToolBar QToolButton { padding: 0; margin: 0; font: 18px;}"));
    setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea | Qt::BottomToolBarArea);
    setMaximumHeight(28);

    auto *edit = new QToolButton(this);
    m_editButton = edit;
    edit->setText(QStringLiteral("..."));
    edit->setAutoRaise(false);
    // Neither this nor an entry's button takes the focus from where the
    // user is typing: that is where a snippet goes.
    edit->setFocusPolicy(Qt::NoFocus);
    connect(edit, &QToolButton::clicked, this, &yvQuickBytesToolBar::onEdit);

    copyDefaultFileIfMissing();

    addWidget(edit);
    addSeparator();
    retranslate();
    const QString problem = readEntries();
    // Nobody listens yet: told once the owner has connected.
    if (!problem.isEmpty())
        QMetaObject::invokeMethod(this, [this, problem] { emit fileProblem(problem); }, Qt::QueuedConnection);
}

void yvQuickBytesToolBar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void yvQuickBytesToolBar::retranslate()
{
    setWindowTitle(tr("QuickBytesbar"));
    setToolTip(tr(
        "QuickBytes: Allows you to keep frequently accessed words/letters as shortcuts;\n"
        "You could edit them on your own anytime;\n"
        "Key = Value pair, with equal-to(=) as separator!\n"
        "key is the text displayed in this widget and value is what get inserted at current\n"
        "cursor position in the current tab! easy??"));
    if (m_editButton)
        m_editButton->setToolTip(tr("Edit quick bytes"));
}

yvQuickBytesToolBar::~yvQuickBytesToolBar() = default;

QToolButton *yvQuickBytesToolBar::editButton() const
{
    return m_editButton;
}

void yvQuickBytesToolBar::removeButtons()
{
    const QList<QAction *> barActions = actions();
    for (QToolButton *button : qAsConst(m_buttons)) {
        // The bar wraps each added widget in an action of its own; drop it
        // too, or every rebuild would leave an empty action behind.
        for (QAction *action : barActions) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(action);
            if (widgetAction && widgetAction->defaultWidget() == button) {
                removeAction(widgetAction);
                widgetAction->deleteLater();
                break;
            }
        }
        button->deleteLater();
    }
    m_buttons.clear();
}

void yvQuickBytesToolBar::updateToolbar()
{
    const QString problem = readEntries();
    if (!problem.isEmpty())
        emit fileProblem(problem);
}

QString yvQuickBytesToolBar::readEntries()
{
    m_entries.clear();
    if (m_type == QB_Editor) {
        m_entries.add(QStringLiteral("zwnj"), QString(QChar(IndicChars::zeroWidthNonJoiner)));
        m_entries.add(QStringLiteral("zwj"), QString(QChar(IndicChars::zeroWidthJoiner)));
        m_entries.add(QString(QChar(0x0C81)), QString(QChar(0x0C81)));  // candrabindu
        m_entries.add(QString(QChar(0x0CBC)), QString(QChar(0x0CBC)));  // nukta
    }

    removeButtons();
    const QString problem = m_entries.readFile(SharedSettings::quickBytesPath());

    const QVector<QuickBytesList::Entry> &entries = m_entries.entries();
    for (int i = 0; i < qMin(entries.size(), int(MaxButtons)); ++i) {
        const QString label = entries.at(i).label;
        const QString &text = entries.at(i).text;
        auto *button = new QToolButton(this);
        button->setText(label);
        button->setToolTip(text.size() > MaxToolTipLength ? text.left(MaxToolTipLength) + QChar(0x2026) : text);
        button->setEnabled(m_type == QB_Editor);
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons.append(button);
        // What the button types is what its abbreviation types.
        connect(button, &QToolButton::clicked, this, [this, label] { emit charClicked(textFor(label)); });
        addWidget(button);
    }
    return problem;
}

QString yvQuickBytesToolBar::textFor(const QString &label) const
{
    return m_entries.textFor(label);
}

void yvQuickBytesToolBar::keyPressEvent(QKeyEvent *event)
{
    // Keys belong to the window the bar sits in.
    QWidget::keyPressEvent(event);
}

void yvQuickBytesToolBar::onEdit()
{
    copyDefaultFileIfMissing();
    const QString path = SharedSettings::quickBytesPath();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
