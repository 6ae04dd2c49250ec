/*
 * Tests the quick-bytes toolbar, which reads a per-user file of "label=text" lines. When that file
 * is missing, the bar fills it from a built-in resource copy. The bar then builds one tool button
 * per entry, after an edit button and a separator. textFor(label) returns the entry's text with
 * {date} and {time} filled in. Each test runs inside a TestSandbox and writes the file before
 * building a bar, because the bar reads the file when it is constructed and again on
 * updateToolbar. Editor bars put four built-in entries ahead of the file's entries and keep their
 * buttons enabled; input-method bars have no built-ins and disabled buttons.
 */
#include "core/sharedsettings.h"
#include "pipewatchdog.h"
#include "testmain.h"
#include "urlopenrecorder.h"
#include "widgets/yvquickbytestoolbar.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QSignalSpy>
#include <QTextCodec>
#include <QTime>
#include <QToolButton>

#include <sys/stat.h>

class TestYvQuickBytesToolBar : public QObject
{
    Q_OBJECT

private slots:
    void defaultFileIsTheBuiltInCopy();
    void missingFileIsCreatedFromTheBuiltInCopy();
    void parsesTheFile_data();
    void parsesTheFile();
    void textForFillsInDateAndTime();
    void clickedButtonTypesWhatItsAbbreviationTypes();
    void manyEntriesGetBoundedButtons();
    void pipeIsToldOnceTheOwnerListens();
    void kindsDiffer();
    void rebuildsWhenTheFileChanges();
    void editOpensTheFileWithoutStartingAProgram();
};

namespace {

// Single characters that serve as both label and text in the expected lists; the editor's
// built-ins label the last two by themselves.
const QString zwnj(QChar(0x200C));
const QString zwj(QChar(0x200D));
const QString candrabindu(QChar(0x0C81));
const QString nukta(QChar(0x0CBC));

// Reads the built-in copy from the resource system; an unopenable resource gives an empty array,
// which then fails the comparisons made against it.
QByteArray defaultFileBytes()
{
    QFile file(QStringLiteral(":/resources/quickbytes.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the sandboxed user file completely and is true only when every byte was written;
// callers do this before constructing a bar or calling updateToolbar, because those are the points
// where the file is read.
bool writeQuickBytes(const QByteArray &content)
{
    QFile file(SharedSettings::quickBytesPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(content) == content.size();
}

// Walks the bar's actions in order and keeps each one whose widget is a QToolButton other than the
// edit button, so the separator and the edit button drop out and only entry buttons remain.
QList<QToolButton *> entryButtons(const yvQuickBytesToolBar &bar)
{
    QList<QToolButton *> buttons;
    for (QAction *action : bar.actions()) {
        auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(action));
        if (button && button != bar.editButton())
            buttons.append(button);
    }
    return buttons;
}

// "label=text" of every entry button, in order, the text as its tool tip
// shows it (the stored text).
QStringList entries(const yvQuickBytesToolBar &bar)
{
    QStringList out;
    for (QToolButton *button : entryButtons(bar))
        out << button->text() + QLatin1Char('=') + button->toolTip();
    return out;
}

// Appends one QChar per point, so every point given must fit in a single UTF-16 unit.
QString fromCodePoints(std::initializer_list<uint> points)
{
    QString s;
    for (uint p : points)
        s.append(QChar(p));
    return s;
}

} // namespace

// Pins the resource's exact size, its line count and its line endings. Every '\n' is counted again
// inside "\r\n", so each of the nine lines ends in CRLF. The file also carries no UTF-8 byte-order
// mark and decodes as UTF-8.
void TestYvQuickBytesToolBar::defaultFileIsTheBuiltInCopy()
{
    // Registers the resource so the ":/" path resolves in this test program.
    Q_INIT_RESOURCE(yavocommon);
    const QByteArray bytes = defaultFileBytes();
    QCOMPARE(bytes.size(), 294);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(bytes.count('\n'), 9);
    QCOMPARE(bytes.count("\r\n"), 9);
    QVERIFY(bytes.startsWith("// Help : Set your own short-cut QuickBytes as follows,\r\n"
                             "// It helps you to type many repetitive words quickly,\r\n"
                             "// keep one pair per line\r\n"));
    QVERIFY(QTextCodec::codecForName("UTF-8")->canEncode(QString::fromUtf8(bytes)));
}

// A missing file is created byte-identical to the resource when a bar is constructed. The editor
// bar then lists the file's ten entries in file order; its first four labels match the built-ins,
// so they appear only once.
void TestYvQuickBytesToolBar::missingFileIsCreatedFromTheBuiltInCopy()
{
    TestSandbox sandbox;
    QVERIFY(!QFile::exists(SharedSettings::quickBytesPath()));
    yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_Editor);

    QFile copy(SharedSettings::quickBytesPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), defaultFileBytes());

    const QString thanks = fromCodePoints({0x0CA7, 0x0CA8, 0x0CCD, 0x0CAF, 0x0CB5, 0x0CBE, 0x0CA6});
    // The "ty" text keeps its literal backslash-n pairs and braces, because the tool tip shows the
    // text as stored, not as typed.
    QCOMPARE(entries(bar), QStringList({
        QStringLiteral("zwnj=") + zwnj,
        QStringLiteral("zwj=") + zwj,
        candrabindu + QLatin1Char('=') + candrabindu,
        nukta + QLatin1Char('=') + nukta,
        QStringLiteral("ava=") + QChar(0x0CBD),
        QStringLiteral("ay=") + fromCodePoints({0x0C86, 0x0CCD, 0x0CAF}),
        QStringLiteral("rya=") + fromCodePoints({0x0CB0, 0x0CCD, 0x200D, 0x0CAF}),
        QStringLiteral("ty=") + thanks + QStringLiteral("\\n{date}\\n{time}"),
        QStringLiteral("sw=") + fromCodePoints({0x0CB8, 0x0CBE, 0x0CAA, 0x0CCD, 0x0C9F, 0x0CCD,
                                                0x200C, 0x0CB5, 0x0CC7, 0x0CB0, 0x0CCD}),
        fromCodePoints({0x0CA4, 0x0CA4}) + QLatin1Char('=')
            + fromCodePoints({0x0CA4, 0x0C82, 0x0CA4, 0x0CCD, 0x0CB0, 0x0CBE, 0x0C82, 0x0CB6}),
    }));

    // An existing file is never overwritten by the built-in copy.
    QVERIFY(writeQuickBytes("mine=text\n"));
    // A bar of the other kind reads the user's one-line file instead of reseeding it from the
    // built-in copy.
    yvQuickBytesToolBar again(yvQuickBytesToolBar::QB_IME);
    QCOMPARE(entries(again), QStringList{QStringLiteral("mine=text")});
}

// Each row gives the raw file bytes, the bar kind and the expected "label=text" entries in button
// order.
void TestYvQuickBytesToolBar::parsesTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QB_Type>("type");
    QTest::addColumn<QStringList>("expected");

    const auto ime = yvQuickBytesToolBar::QB_IME;
    const auto editor = yvQuickBytesToolBar::QB_Editor;
    const QStringList builtIns{QStringLiteral("zwnj=") + zwnj, QStringLiteral("zwj=") + zwj,
                               candrabindu + QLatin1Char('=') + candrabindu,
                               nukta + QLatin1Char('=') + nukta};

    // Pieces are split on '=' with empty pieces skipped; the first piece becomes the label and the
    // last the text, so "a=b=c" gives label a and text c, and "a==b" gives a and b.
    QTest::newRow("middle pieces dropped") << QByteArray("a=b=c\n") << ime << QStringList{"a=c"};
    QTest::newRow("empty piece skipped") << QByteArray("a==b\n") << ime << QStringList{"a=b"};
    QTest::newRow("blanks trimmed") << QByteArray(" a = b \n") << ime << QStringList{"a=b"};
    // An empty label, an empty or blank text, a line without '=', an empty line and a
    // whitespace-only line each produce no entry; only ok=1 survives.
    QTest::newRow("broken lines skipped")
            << QByteArray("=x\na=\na= \na\n\n   \nok=1\n") << ime << QStringList{"ok=1"};
    // Only a line that begins with "//" is a comment. The leading blank of the second line stops
    // that check, and trimming then leaves "//note" as an ordinary label.
    QTest::newRow("comments") << QByteArray("// note=x\n //note=y\n") << ime
                              << QStringList{"//note=y"};
    QTest::newRow("first occurrence wins") << QByteArray("a=1\na=2\n") << ime << QStringList{"a=1"};
    QTest::newRow("labels are case-sensitive") << QByteArray("A=1\na=2\n") << ime
                                               << QStringList{"A=1", "a=2"};
    // Trimming removes the CR of a CRLF ending, while a literal backslash-n and the braces stay in
    // the stored text.
    QTest::newRow("crlf and backslash-n kept")
            << QByteArray("x=one\\ntwo\r\ny={date} {time}\r\n") << ime
            << QStringList{"x=one\\ntwo", "y={date} {time}"};
    // Ten bytes: the two-byte little-endian UTF-16 mark, then k, '=', U+0C95 and a newline as two
    // bytes each. The length is passed explicitly because the data holds zero bytes.
    QTest::newRow("utf-16 with byte-order mark")
            << QByteArray("\xFF\xFE" "k\0=\0\x95\x0C\n\0", 10) << ime
            << QStringList{QStringLiteral("k=") + QChar(0x0C95)};
    // In the editor the built-ins come first, and file entries that reuse their labels are
    // dropped; other entries follow.
    QTest::newRow("built-ins win in the editor")
            << QByteArray("zwnj=x\nzwj=y\nz=1\n") << editor
            << (builtIns + QStringList{"z=1"});
    QTest::newRow("no built-ins in the input method")
            << QByteArray("zwnj=x\nzwj=y\n") << ime << QStringList{"zwnj=x", "zwj=y"};
}

// Besides the button list, each expected entry without a brace must also come back unchanged from
// textFor. Entries with braces are skipped there, because textFor replaces placeholders. The
// labels contain no '=', so the first '=' splits label from text.
void TestYvQuickBytesToolBar::parsesTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QB_Type, type);
    QFETCH(QStringList, expected);

    TestSandbox sandbox;
    QVERIFY(writeQuickBytes(content));
    yvQuickBytesToolBar bar(type);
    QCOMPARE(entries(bar), expected);
    for (const QString &entry : expected) {
        const int eq = entry.indexOf(QLatin1Char('='));
        if (!entry.contains(QLatin1Char('{')))
            QCOMPARE(bar.textFor(entry.left(eq)), entry.mid(eq + 1));
    }
}

// Each {date} is replaced by the system locale's short date, and this happens at every occurrence.
// Placeholders are case-sensitive, so {Date} stays as written, and a backslash-n pair is not
// expanded. An empty label, an unknown label or a label differing only in case gives an empty
// string.
void TestYvQuickBytesToolBar::textForFillsInDateAndTime()
{
    TestSandbox sandbox;
    QVERIFY(writeQuickBytes("d={date}|{date}\nD={Date}\nt=at {time}\nn=a\\nb\n"));
    yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_IME);

    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(bar.textFor(QStringLiteral("d")), today + QLatin1Char('|') + today);
    QCOMPARE(bar.textFor(QStringLiteral("D")), QStringLiteral("{Date}"));
    QCOMPARE(bar.textFor(QStringLiteral("n")), QStringLiteral("a\\nb"));

    const QString time = bar.textFor(QStringLiteral("t"));
    // mid(3) skips "at ", and the rest must parse as a time in "h:m:s ap" form within five seconds
    // of now.
    const QTime parsed = QTime::fromString(time.mid(3), QStringLiteral("h:m:s ap"));
    QVERIFY2(parsed.isValid(), qPrintable(time));
    QVERIFY(qAbs(parsed.secsTo(QTime::currentTime())) < 5);

    QCOMPARE(bar.textFor(QString()), QString());
    QCOMPARE(bar.textFor(QStringLiteral("nope")), QString());
    QCOMPARE(bar.textFor(QStringLiteral("T")), QString());
}

// A button types what its abbreviation types: the date and the time filled
// in; a backslash-n pair is left for the inserting side, as for the
// abbreviation. Its tool tip shows the text as stored.
void TestYvQuickBytesToolBar::clickedButtonTypesWhatItsAbbreviationTypes()
{
    TestSandbox sandbox;
    QVERIFY(writeQuickBytes("dtm=D:{date} T:{time}\\n\n"));
    yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_Editor);
    QSignalSpy spy(&bar, &yvQuickBytesToolBar::charClicked);

    const QList<QToolButton *> buttons = entryButtons(bar);
    // The four built-ins plus "dtm" make five buttons, so "dtm" is at index 4.
    QCOMPARE(buttons.size(), 5);
    QCOMPARE(buttons.at(4)->toolTip(), QStringLiteral("D:{date} T:{time}\\n"));
    // The first button is the zwnj built-in; clicking it emits its text through charClicked.
    buttons.at(0)->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), zwnj);
    // The clock may pass a second between the click and the abbreviation.
    QString typed;
    // The loop clicks at most three times, stopping once the emitted text equals a fresh textFor
    // result; a retry is needed only when a second boundary falls between the click and the call.
    for (int attempt = 0; attempt < 3 && typed != bar.textFor(QStringLiteral("dtm")); ++attempt) {
        buttons.at(4)->click();
        typed = spy.last().at(0).toString();
    }
    QCOMPARE(typed, bar.textFor(QStringLiteral("dtm")));
    QVERIFY2(!typed.contains(QLatin1Char('{')), qPrintable(typed));
    QVERIFY(typed.endsWith(QStringLiteral("\\n")));
}

// Each entry answers its abbreviation, but only the first ones get buttons.
void TestYvQuickBytesToolBar::manyEntriesGetBoundedButtons()
{
    TestSandbox sandbox;
    QByteArray content;
    // 100000 one-line entries, far more than MaxButtons.
    for (int i = 0; i < 100000; ++i)
        content += "k" + QByteArray::number(i) + "=v" + QByteArray::number(i) + '\n';
    QVERIFY(writeQuickBytes(content));
    yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_IME);
    QCOMPARE(entryButtons(bar).size(), int(yvQuickBytesToolBar::MaxButtons));
    // Buttons follow file order from k0, so the last button is k(MaxButtons-1).
    QCOMPARE(entryButtons(bar).last()->text(), QStringLiteral("k%1").arg(yvQuickBytesToolBar::MaxButtons - 1));
    // The last entry in the file still answers textFor, although it has no button.
    QCOMPARE(bar.textFor(QStringLiteral("k99999")), QStringLiteral("v99999"));
}

// A pipe in the file's place is left alone: the bar is made without
// waiting on it, and says so once its owner listens, and at every update.
void TestYvQuickBytesToolBar::pipeIsToldOnceTheOwnerListens()
{
    TestSandbox sandbox;
    const QString path = SharedSettings::quickBytesPath();
    // Creates a named pipe at the file's path with owner-only access; a plain open for reading
    // would block until a writer appeared.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const PipeWatchdog watchdog(path, std::chrono::seconds(2));
    yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_Editor);
    QSignalSpy spy(&bar, &yvQuickBytesToolBar::fileProblem);
    // Only the four built-ins appear, because nothing is read from the pipe.
    QCOMPARE(entryButtons(bar).size(), 4);
    // The spy is attached after construction, yet it still receives exactly one report; QTRY lets
    // the event loop run until that report arrives.
    QTRY_COMPARE(spy.size(), 1);
    const QString message = spy.at(0).at(0).toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(QStringLiteral("pipe")),
             qPrintable(message));
    // Each updateToolbar reports again at once, without any event-loop turn, so the count is two
    // right after the call.
    bar.updateToolbar();
    QCOMPARE(spy.size(), 2);
    QVERIFY(!watchdog.fired());
}

// Both kinds share the title, bottom-only docking, and an enabled "..." edit button followed by a
// separator. Entry buttons are enabled in the editor and disabled in the input method. Clicking a
// disabled button emits nothing, while textFor still answers.
void TestYvQuickBytesToolBar::kindsDiffer()
{
    TestSandbox sandbox;
    QVERIFY(writeQuickBytes("a=1\n"));
    yvQuickBytesToolBar editor(yvQuickBytesToolBar::QB_Editor);
    yvQuickBytesToolBar ime(yvQuickBytesToolBar::QB_IME);

    for (yvQuickBytesToolBar *bar : {&editor, &ime}) {
        QCOMPARE(bar->windowTitle(), QStringLiteral("QuickBytesbar"));
        QVERIFY(!bar->isAreaAllowed(Qt::TopToolBarArea));
        QVERIFY(bar->isAreaAllowed(Qt::BottomToolBarArea));
        QVERIFY(bar->editButton());
        QCOMPARE(bar->editButton()->text(), QStringLiteral("..."));
        QCOMPARE(bar->editButton()->toolTip(), QStringLiteral("Edit quick bytes"));
        QVERIFY(bar->editButton()->isEnabled());
        // The edit button and a separator come before the entries.
        QCOMPARE(bar->widgetForAction(bar->actions().at(0)), bar->editButton());
        QVERIFY(bar->actions().at(1)->isSeparator());
    }
    QCOMPARE(entryButtons(editor).size(), 5);
    for (QToolButton *button : entryButtons(editor))
        QVERIFY(button->isEnabled());

    QCOMPARE(entries(ime), QStringList{"a=1"});
    QToolButton *disabled = entryButtons(ime).at(0);
    QVERIFY(!disabled->isEnabled());
    QSignalSpy spy(&ime, &yvQuickBytesToolBar::charClicked);
    QTest::mouseClick(disabled, Qt::LeftButton);
    QCOMPARE(spy.size(), 0);
    QCOMPARE(ime.textFor(QStringLiteral("a")), QStringLiteral("1"));
}

void TestYvQuickBytesToolBar::rebuildsWhenTheFileChanges()
{
    TestSandbox sandbox;
    QVERIFY(writeQuickBytes("a=1\nb=2\n"));
    yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_IME);
    // The two-entry file adds two actions and two direct child buttons; subtracting them gives the
    // counts that every rebuild must keep apart from its entries.
    const int fixedActions = bar.actions().size() - 2;
    const auto childButtons = [&bar] {
        return bar.findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    const int fixedButtons = childButtons() - 2;

    // The test wires its own file watcher to updateToolbar; QTRY then waits until the change has
    // been seen and the bar rebuilt.
    QFileSystemWatcher watcher({SharedSettings::quickBytesPath()});
    connect(&watcher, &QFileSystemWatcher::fileChanged, &bar, &yvQuickBytesToolBar::updateToolbar);
    QVERIFY(writeQuickBytes("c=3\n"));
    QTRY_COMPARE(entries(bar), QStringList{"c=3"});
    QCOMPARE(bar.textFor(QStringLiteral("a")), QString());
    QCOMPARE(bar.textFor(QStringLiteral("c")), QStringLiteral("3"));

    // Old buttons go with their actions: nothing empty is left on the bar.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bar.actions().size(), fixedActions + 1);
    QCOMPARE(childButtons(), fixedButtons + 1);

    // A deleted file leaves the built-ins only and is not made again.
    yvQuickBytesToolBar editor(yvQuickBytesToolBar::QB_Editor);
    QVERIFY(QFile::remove(SharedSettings::quickBytesPath()));
    editor.updateToolbar();
    bar.updateToolbar();
    // After the file is removed, updateToolbar leaves the editor with its four built-ins and the
    // input method with nothing. Unlike construction, this rebuild does not recreate the file.
    QCOMPARE(entryButtons(editor).size(), 4);
    QVERIFY(entries(bar).isEmpty());
    QVERIFY(!QFile::exists(SharedSettings::quickBytesPath()));
}

// Clicking edit when the file is missing recreates it from the built-in copy and asks the URL
// opener to open exactly that local file. The recorder captures that request, so no program is
// launched. Masked to the nine rwx bits, the new file's permissions are owner read and write only.
void TestYvQuickBytesToolBar::editOpensTheFileWithoutStartingAProgram()
{
    TestSandbox sandbox;
    UrlOpenRecorder recorder;
    yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_IME);
    const QString path = SharedSettings::quickBytesPath();
    QVERIFY(QFile::remove(path));

    bar.editButton()->click();
    QCOMPARE(recorder.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), defaultFileBytes());
    const QFile::Permissions mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
            | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(copy.permissions() & mask, QFile::ReadOwner | QFile::WriteOwner);
}

YAVO_TEST_MAIN(TestYvQuickBytesToolBar)
#include "tst_yvquickbytestoolbar.moc"
