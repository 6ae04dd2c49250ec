// The input method as a user meets it on a Linux desktop: the real program
// on a private IBus daemon, an X server with a window manager, and GTK 3
// and Qt windows in both modes of their input modules, typed into with real
// key events at full speed and at a typing pace. Every field must end up
// with what the converters give for the keys; the engine must outlive a
// daemon restart; each change of state is one notification.

#include "ibustestsession.h"
#include "pipeline.h"
#include "textclient.h"
#include "virtualdesktop.h"

#include "testmain.h"

#include "platform/ibus/ibusengineinfo.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <ibus.h>

#include <map>
#include <utility>
#include <memory>
#include <vector>

namespace {

using Platform::IBusEngineInfo::componentName;
using Platform::IBusEngineInfo::engineName;

constexpr VirtualDesktop::Parts desktopParts = VirtualDesktop::WindowManager | VirtualDesktop::SessionBus;

// A Kannada text in the Phonetic layout, with punctuation and digits, that
// a fast typist types while the application is busy for a moment.
const QString fastKeys = QStringLiteral(
    "satyamEva jayate. kannaDa naaDina jaanapada saahityavu, haaDuva haaDugaLu; "
    "text here 123 kRShNa? raama rAjya (ok) karya dharma! ");
// Backspace and Enter among the words, at a typing pace. A one-line field
// takes Enter as "done" (a Qt one commits what it shows at once), so Enter
// goes only into the multi-line field.
const QString paceKeys = QStringLiteral("kannaDa\nnaaDu, kaa\b \bga raama ");

struct Row
{
    const char *toolkit;
    bool sync;
};

// Where the user goes on with typing after a word was left in the pre-edit
// of a window's one-line field and another application's window was
// clicked.
enum ComeBack {
    AnotherField, // a click into the window's other field
    AnotherPlace, // a click inside the word typed before
    SecondWindow, // a click into another window of the same application
    ClosedWindow, // the same, once the first window was closed
};

// What the pipeline types for the keys with the default settings.
QString converted(const QString &keys)
{
    const PipelineSettings settings;
    Pipeline pipeline(settings);
    pipeline.typist.type(keys);
    return pipeline.typist.text();
}

} // namespace

// The notification server of a desktop, keeping what it is asked to show.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification
    {
        QString body;
        int timeout;
    };

    QVector<Notification> notifications() const
    {
        QMutexLocker locker(&m_mutex);
        return m_notifications;
    }
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_notifications.clear();
    }

public Q_SLOTS:
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("yavo");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake notifications");
    }
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &body, const QStringList &,
                const QVariantMap &, int timeout)
    {
        QMutexLocker locker(&m_mutex);
        m_notifications.append({body, timeout});
        return uint(m_notifications.size());
    }
    void CloseNotification(uint) {}

private:
    mutable QMutex m_mutex;
    QVector<Notification> m_notifications;
};

// The host of status-notifier tray icons: with one on the session bus, Qt
// shows its tray icon and balloons through D-Bus.
class FakeStatusNotifierWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredStatusNotifierItems)

public:
    bool isStatusNotifierHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registeredStatusNotifierItems() const { return m_items; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service) { m_items.append(service); }
    void RegisterStatusNotifierHost(const QString &) {}

private:
    QStringList m_items;
};

class TestYavoIMEDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void typesWhatTheConvertersGive_data();
    void typesWhatTheConvertersGive();
    void windowSwitchKeepsTheWord_data();
    void windowSwitchKeepsTheWord();
    void keptWordGoesNowhereElse_data();
    void keptWordGoesNowhereElse();
    void wordsLeftOnEveryVisit_data();
    void wordsLeftOnEveryVisit();
    void oneNotificationPerChange();
    void daemonRestarts();

private:
    bool startServices();
    TextClient *client(const QString &toolkit, bool sync);
    std::unique_ptr<TextClient> startClient(const QString &toolkit, bool sync);
    QStringList imeWarnings();
    QStringList notificationBodies() const;

    VirtualDesktop m_desktop;
    std::unique_ptr<IBusTestSession> m_session;
    QProcess m_ime;
    QString m_imeErrors;
    QThread m_servicesThread;
    FakeNotifications *m_notifications = nullptr;
    FakeStatusNotifierWatcher *m_watcher = nullptr;
    std::map<QString, std::unique_ptr<TextClient>> m_clients;
};

void TestYavoIMEDesktop::initTestCase()
{
    QStringList missing = VirtualDesktop::missingPrograms(desktopParts);
    for (const QString &program :
         {QStringLiteral("xdotool"), QStringLiteral("ibus-daemon"), QStringLiteral("dbus-run-session")}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing.append(program);
    }
    if (QProcess::execute(QStringLiteral(YAVO_SYSTEM_PYTHON3),
                          {QStringLiteral("-c"), QStringLiteral("import gi; gi.require_version('Gtk', '3.0')")}) != 0)
        missing.append(QStringLiteral("python3-gi with GTK 3"));
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Missing here: %1").arg(missing.join(QStringLiteral(", ")))));
    QVERIFY2(m_desktop.start(desktopParts), qPrintable(m_desktop.errorString()));
    QVERIFY(startServices());

    // The daemon writes its address where the desktop's programs look for
    // it, and finds them again there after a restart.
    m_desktop.useDisplay();
    m_session = std::make_unique<IBusTestSession>();
    QVERIFY2(m_session->start(QDir::current().filePath(QStringLiteral("ibus"))), qPrintable(m_session->errorString()));

    m_ime.setProcessEnvironment(m_desktop.environment());
    m_ime.start(QStringLiteral(YAVOIME_PROGRAM), QStringList());
    QVERIFY(m_ime.waitForStarted());
    QVERIFY(m_session->waitForName(componentName, true));
    QVERIFY(ibus_bus_set_global_engine(m_session->bus(), engineName));

    // Indic input starts off.
    TextClient *first = client(QStringLiteral("gtk"), false);
    QVERIFY(first);
    QVERIFY(m_desktop.activate(first->window()));
    QVERIFY(first->focus(QStringLiteral("entry")));
    QVERIFY(m_desktop.key(QStringLiteral("ctrl+F11")));
    QVERIFY(m_desktop.type(QStringLiteral("ka "), 40));
    QTRY_COMPARE_WITH_TIMEOUT(first->text(QStringLiteral("entry")), QStringLiteral("\u0C95 "), 10000);
}

void TestYavoIMEDesktop::cleanupTestCase()
{
    m_clients.clear();
    if (m_ime.state() != QProcess::NotRunning) {
        m_ime.kill();
        m_ime.waitForFinished(10000);
    }
    m_session.reset();
    m_servicesThread.quit();
    m_servicesThread.wait();
    delete m_notifications;
    delete m_watcher;
}

// The desktop's notification server and tray host, answering on a thread of
// their own while the test waits for programs.
bool TestYavoIMEDesktop::startServices()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_desktop.sessionBusAddress(), QStringLiteral("yavo-desktop"));
    if (!bus.isConnected())
        return false;
    m_notifications = new FakeNotifications;
    m_watcher = new FakeStatusNotifierWatcher;
    m_notifications->moveToThread(&m_servicesThread);
    m_watcher->moveToThread(&m_servicesThread);
    m_servicesThread.start();
    const auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties;
    return bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_notifications, exported)
        && bus.registerService(QStringLiteral("org.freedesktop.Notifications"))
        && bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher, exported)
        && bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

TextClient *TestYavoIMEDesktop::client(const QString &toolkit, bool sync)
{
    const QString name = toolkit + (sync ? QStringLiteral(" sync") : QStringLiteral(" async"));
    std::unique_ptr<TextClient> &client = m_clients[name];
    if (!client)
        client = startClient(toolkit, sync);
    return client.get();
}

// Starts a client; a test that closes its windows keeps one of its own.
std::unique_ptr<TextClient> TestYavoIMEDesktop::startClient(const QString &toolkit, bool sync)
{
    QProcessEnvironment environment = m_desktop.environment();
    environment.insert(QStringLiteral("GTK_IM_MODULE"), QStringLiteral("ibus"));
    environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
    environment.insert(QStringLiteral("IBUS_ENABLE_SYNC_MODE"), sync ? QStringLiteral("1") : QStringLiteral("0"));
    auto client = std::make_unique<TextClient>();
    const bool started = toolkit == QLatin1String("gtk")
        ? client->start(QStringLiteral(YAVO_SYSTEM_PYTHON3), {QStringLiteral(YAVO_GTK_TEXT_CLIENT)}, environment)
        : client->start(QStringLiteral(YAVO_QT_TEXT_CLIENT), QStringList(), environment);
    if (!started) {
        qWarning("%s", qPrintable(client->errorString()));
        client.reset();
    }
    return client;
}

QStringList TestYavoIMEDesktop::imeWarnings()
{
    m_imeErrors += QString::fromLocal8Bit(m_ime.readAllStandardError());
    return m_imeErrors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList TestYavoIMEDesktop::notificationBodies() const
{
    QStringList bodies;
    for (const FakeNotifications::Notification &notification : m_notifications->notifications())
        bodies.append(notification.body);
    return bodies;
}

void TestYavoIMEDesktop::typesWhatTheConvertersGive_data()
{
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("delay");

    for (const Row &row : {Row{"gtk", false}, Row{"gtk", true}, Row{"qt", false}, Row{"qt", true}}) {
        for (const int delay : {0, 40}) {
            QTest::addRow("%s, %s input module, %d ms a key", row.toolkit, row.sync ? "sync" : "async", delay)
                << QString::fromLatin1(row.toolkit) << row.sync << delay;
        }
    }
}

// Keys typed at full speed while the application stalls for 0.6 s, and keys
// typed at a pace with Backspace and Enter: both fields of the window end up
// with what the converters give.
void TestYavoIMEDesktop::typesWhatTheConvertersGive()
{
    QFETCH(QString, toolkit);
    QFETCH(bool, sync);
    QFETCH(int, delay);

    TextClient *window = client(toolkit, sync);
    QVERIFY(window);
    QVERIFY(m_desktop.activate(window->window()));
    for (const QString &field : {QStringLiteral("entry"), QStringLiteral("view")}) {
        QString keys = delay == 0 ? fastKeys : paceKeys;
        if (field == QLatin1String("entry"))
            keys.remove(QLatin1Char('\n'));
        QVERIFY(window->clear());
        QVERIFY(window->focus(field));
        if (delay == 0)
            QVERIFY(window->stall(600, 20));
        QVERIFY(m_desktop.type(QString(keys).replace(QLatin1Char('\n'), QLatin1Char('\r')), delay));
        QTRY_COMPARE_WITH_TIMEOUT(window->text(field), converted(keys), 10000);
    }
}

void TestYavoIMEDesktop::windowSwitchKeepsTheWord_data()
{
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("click");

    for (const Row &row : {Row{"gtk", false}, Row{"qt", false}, Row{"qt", true}}) {
        for (const bool click : {true, false}) {
            QTest::addRow("%s, %s input module, another window %s", row.toolkit, row.sync ? "sync" : "async",
                          click ? "clicked, then the field" : "activated, then this one")
                << QString::fromLatin1(row.toolkit) << row.sync << click;
        }
    }
}

// A word in the pre-edit when the user clicks another application's window
// or activates it: the word is committed once, where it was typed, and
// nothing of it reaches the other window. A GTK field has it as soon as its
// window loses the focus (the daemon commits it); Qt tells nobody that its
// window lost the focus, nor that it has it back before the next key: its
// field has the word before what that key types.
void TestYavoIMEDesktop::windowSwitchKeepsTheWord()
{
    QFETCH(QString, toolkit);
    QFETCH(bool, sync);
    QFETCH(bool, click);

    TextClient *window = client(toolkit, sync);
    QVERIFY(window);
    // Another application, beside the first on the screen.
    TextClient *other = client(toolkit == QLatin1String("gtk") ? QStringLiteral("qt") : QStringLiteral("gtk"), true);
    QVERIFY(other);
    QVERIFY(m_desktop.move(window->window(), 0, 0));
    // On top of the other clients' windows, so that the click reaches it.
    QVERIFY(m_desktop.move(other->window(), 640, 0));
    QVERIFY(m_desktop.activate(other->window()));
    QVERIFY(other->clear());

    const QString field = QStringLiteral("entry");
    const QString word = converted(QStringLiteral("kanna"));
    QVERIFY(m_desktop.activate(window->window()));
    QVERIFY(window->clear());
    QVERIFY(window->focus(field));
    QVERIFY(m_desktop.type(QStringLiteral("kanna"), 40));
    QTRY_COMPARE_WITH_TIMEOUT(window->preedit(field), word, 10000);
    QCOMPARE(window->text(field), QString());

    if (click)
        QVERIFY(m_desktop.click(other->window(), 100, 100));
    else
        QVERIFY(m_desktop.activate(other->window()));
    if (toolkit == QLatin1String("gtk"))
        QTRY_COMPARE_WITH_TIMEOUT(window->text(field), word, 10000);

    // Back the same way: a click into the field (past its text), or the
    // window activated.
    if (click)
        QVERIFY(m_desktop.click(window->window(), 500, 20));
    else
        QVERIFY(m_desktop.activate(window->window()));
    const QString next = QStringLiteral(" ka ");
    QVERIFY(m_desktop.type(next, 40));
    const QString expected = word + converted(next);
    QTRY_COMPARE_WITH_TIMEOUT(window->text(field), expected, 10000);
    QCOMPARE(window->preedit(field), QString());
    QCOMPARE(other->text(QStringLiteral("entry")), QString());
    QCOMPARE(other->text(QStringLiteral("view")), QString());
}

void TestYavoIMEDesktop::keptWordGoesNowhereElse_data()
{
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("comeBack");

    const std::pair<ComeBack, const char *> ways[] = {
        {AnotherField, "the other field"},
        {AnotherPlace, "inside the word before"},
        {SecondWindow, "the second window"},
        {ClosedWindow, "the second window, the first one closed"},
    };
    for (const auto &way : ways) {
        for (const Row &row : {Row{"gtk", false}, Row{"qt", false}, Row{"qt", true}}) {
            QTest::addRow("%s, %s input module, back into %s", row.toolkit, row.sync ? "sync" : "async", way.second)
                << QString::fromLatin1(row.toolkit) << row.sync << int(way.first);
        }
    }
}

// A word in the pre-edit of a field when the user clicks another
// application's window, and the user comes back somewhere else than that
// field at that place: the word appears at most once, in that field at
// that place (a GTK field has it when its window loses the focus), and
// nowhere else; what is typed next lands where the user clicked.
void TestYavoIMEDesktop::keptWordGoesNowhereElse()
{
    QFETCH(QString, toolkit);
    QFETCH(bool, sync);
    QFETCH(int, comeBack);

    const std::unique_ptr<TextClient> window = startClient(toolkit, sync);
    QVERIFY(window);
    TextClient *other = client(toolkit == QLatin1String("gtk") ? QStringLiteral("qt") : QStringLiteral("gtk"), true);
    QVERIFY(other);
    QVERIFY(m_desktop.move(window->window(), 0, 0));
    // On top of the other clients' windows, so that the click reaches it.
    QVERIFY(m_desktop.move(other->window(), 640, 0));
    QVERIFY(m_desktop.activate(other->window()));
    QVERIFY(other->clear());
    QString second;
    if (comeBack == SecondWindow || comeBack == ClosedWindow) {
        second = window->openSecondWindow();
        QVERIFY(!second.isEmpty());
        QVERIFY(m_desktop.move(second, 0, 400));
    }

    const QString before = comeBack == AnotherPlace ? QStringLiteral("namaskAra ") : QString();
    const QString prefix = converted(before);
    const QString word = converted(QStringLiteral("kanna"));
    QVERIFY(m_desktop.activate(window->window()));
    QVERIFY(window->focus(QStringLiteral("entry")));
    QVERIFY(m_desktop.type(before + QStringLiteral("kanna"), 40));
    QTRY_COMPARE_WITH_TIMEOUT(window->preedit(QStringLiteral("entry")), word, 10000);
    QCOMPARE(window->text(QStringLiteral("entry")), prefix);

    QVERIFY(m_desktop.click(other->window(), 100, 100));
    if (toolkit == QLatin1String("gtk"))
        QTRY_COMPARE_WITH_TIMEOUT(window->text(QStringLiteral("entry")), prefix + word, 10000);
    if (comeBack == ClosedWindow)
        QVERIFY(window->closeFirstWindow());

    QString field = QStringLiteral("entry");
    switch (comeBack) {
    case AnotherField:
        field = QStringLiteral("view");
        QVERIFY(m_desktop.click(window->window(), 300, 150));
        break;
    case AnotherPlace:
        QVERIFY(m_desktop.click(window->window(), 30, 20));
        break;
    default:
        field = QStringLiteral("entry2");
        QVERIFY(m_desktop.click(second, 300, 20));
        break;
    }
    const QString next = converted(QStringLiteral(" ka "));
    QVERIFY(m_desktop.type(QStringLiteral(" ka "), 40));
    QTRY_VERIFY_WITH_TIMEOUT(window->text(field).contains(next), 10000);
    QCOMPARE(window->preedit(field), QString());

    // The field where the word was typed holds it at most once, after
    // what was typed before it.
    const QStringList typedThere = {prefix, prefix + word};
    QString rest = window->text(field);
    rest.remove(rest.indexOf(next), next.size());
    if (comeBack == AnotherPlace) {
        QVERIFY2(typedThere.contains(rest), qPrintable(window->text(field)));
        QVERIFY2(!window->text(field).endsWith(next), "the click missed the word before");
    } else {
        QVERIFY2(rest.isEmpty(), qPrintable(window->text(field)));
        if (comeBack != ClosedWindow)
            QVERIFY2(typedThere.contains(window->text(QStringLiteral("entry"))), qPrintable(window->text(QStringLiteral("entry"))));
    }
    QCOMPARE(other->text(QStringLiteral("entry")), QString());
    QCOMPARE(other->text(QStringLiteral("view")), QString());
}

void TestYavoIMEDesktop::wordsLeftOnEveryVisit_data()
{
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QString>("otherToolkit");
    QTest::addColumn<bool>("otherSync");
    QTest::addColumn<bool>("bothTyped");
    QTest::addColumn<int>("keyDelay");
    QTest::addColumn<int>("pause");

    struct Pair
    {
        Row typed;
        Row other;
        bool bothTyped;
    };
    const Pair pairs[] = {
        {{"gtk", false}, {"qt", true}, false},
        {{"qt", false}, {"gtk", true}, false},
        {{"qt", false}, {"qt", true}, true},
        {{"gtk", false}, {"qt", false}, true},
    };
    // Keys at full speed or at a typing pace, and the next word at once or
    // after a short pause.
    const std::pair<int, int> timings[] = {{0, 0}, {40, 0}, {40, 150}};
    for (const Pair &pair : pairs) {
        for (const auto &timing : timings) {
            QTest::addRow("%s %s, %s %s%s, %d ms a key, %d ms before the next word", pair.typed.toolkit,
                          pair.typed.sync ? "sync" : "async", pair.other.toolkit, pair.other.sync ? "sync" : "async",
                          pair.bothTyped ? ", both typed into" : "", timing.first, timing.second)
                << QString::fromLatin1(pair.typed.toolkit) << pair.typed.sync << QString::fromLatin1(pair.other.toolkit)
                << pair.other.sync << pair.bothTyped << timing.first << timing.second;
        }
    }
}

// The user leaves a word unfinished in a window's field, turns to another
// application's window and back, finishes the word and at once leaves the
// next one unfinished, again and again, in one window or in two in turn:
// every visit goes on where the last one stopped, however soon the next
// word follows the one typed back.
void TestYavoIMEDesktop::wordsLeftOnEveryVisit()
{
    QFETCH(QString, toolkit);
    QFETCH(bool, sync);
    QFETCH(QString, otherToolkit);
    QFETCH(bool, otherSync);
    QFETCH(bool, bothTyped);
    QFETCH(int, keyDelay);
    QFETCH(int, pause);

    const std::unique_ptr<TextClient> first = startClient(toolkit, sync);
    QVERIFY(first);
    const std::unique_ptr<TextClient> second = startClient(otherToolkit, otherSync);
    QVERIFY(second);
    const QString field = QStringLiteral("entry");
    for (TextClient *window : {second.get(), first.get()}) {
        QVERIFY(m_desktop.activate(window->window()));
        QVERIFY(window->focus(field));
    }
    std::vector<TextClient *> typed = {first.get()};
    if (bothTyped)
        typed.push_back(second.get());

    const QString word = QStringLiteral("kanna");
    const QString ending = QStringLiteral("Da ");
    constexpr int visits = 3;
    for (int visit = 0; visit < visits; ++visit) {
        for (TextClient *window : typed) {
            QVERIFY(m_desktop.activate(window->window()));
            if (visit > 0 && pause > 0) {
                QVERIFY(m_desktop.type(ending, keyDelay));
                QTest::qWait(pause);
                QVERIFY(m_desktop.type(word, keyDelay));
            } else {
                QVERIFY(m_desktop.type(visit > 0 ? ending + word : word, keyDelay));
            }
            QTRY_COMPARE_WITH_TIMEOUT(window->text(field), converted(QString(word + ending).repeated(visit)), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(window->preedit(field), converted(word), 10000);
        }
        if (!bothTyped)
            QVERIFY(m_desktop.activate(second->window()));
    }
    const QString keys = QString(word + ending).repeated(visits - 1) + word + QLatin1Char(' ');
    for (TextClient *window : typed) {
        QVERIFY(m_desktop.activate(window->window()));
        QVERIFY(m_desktop.type(QStringLiteral(" "), keyDelay));
        QTRY_COMPARE_WITH_TIMEOUT(window->text(field), converted(keys), 10000);
        QCOMPARE(window->preedit(field), QString());
    }
    if (!bothTyped) {
        QCOMPARE(second->text(field), QString());
        QCOMPARE(second->text(QStringLiteral("view")), QString());
    }
}

// Switching Indic input off and on again: one notification each, with the
// state, shown for a few seconds, and no empty one after them.
void TestYavoIMEDesktop::oneNotificationPerChange()
{
    TextClient *window = client(QStringLiteral("qt"), false);
    QVERIFY(window);
    QVERIFY(m_desktop.activate(window->window()));
    QVERIFY(window->focus(QStringLiteral("entry")));
    m_notifications->clear();
    QVERIFY(m_desktop.key(QStringLiteral("ctrl+F11")));
    QTRY_COMPARE_WITH_TIMEOUT(notificationBodies(), QStringList{QStringLiteral("press [CTRL-F11] or [ScrollLock]!")}, 10000);
    QVERIFY(m_desktop.key(QStringLiteral("ctrl+F11")));
    const QStringList both = {QStringLiteral("press [CTRL-F11] or [ScrollLock]!"),
                              QStringLiteral("Kannada-Phonetic layout-Unicode")};
    QTRY_COMPARE_WITH_TIMEOUT(notificationBodies(), both, 10000);
    // What an empty balloon after a change would have sent by now.
    QTest::qWait(1500);
    QCOMPARE(notificationBodies(), both);
    for (const FakeNotifications::Notification &notification : m_notifications->notifications())
        QVERIFY2(notification.timeout >= 2000 && notification.timeout <= 3000, qPrintable(QString::number(notification.timeout)));
}

// The daemon is killed and started again: the running program offers its
// engine again and both a new window and one that was open type again.
void TestYavoIMEDesktop::daemonRestarts()
{
    QVERIFY(m_session->stop());
    QVERIFY2(m_session->start(QDir::current().filePath(QStringLiteral("ibus"))), qPrintable(m_session->errorString()));
    QVERIFY(m_session->waitForName(componentName, true));
    QVERIFY(ibus_bus_set_global_engine(m_session->bus(), engineName));
    QCOMPARE(imeWarnings().filter(QStringLiteral("went away")).size(), 1);

    m_clients.erase(QStringLiteral("gtk async"));
    const QString keys = QStringLiteral("satyamEva jayate ");
    for (const QString &toolkit : {QStringLiteral("gtk"), QStringLiteral("qt")}) {
        TextClient *window = client(toolkit, false);
        QVERIFY(window);
        QVERIFY(m_desktop.activate(window->window()));
        QVERIFY(window->clear());
        QVERIFY(window->focus(QStringLiteral("view")));
        QVERIFY(m_desktop.type(keys, 40));
        QTRY_COMPARE_WITH_TIMEOUT(window->text(QStringLiteral("view")), converted(keys), 10000);
    }
}

YAVO_TEST_MAIN(TestYavoIMEDesktop)
#include "tst_yavoimedesktop.moc"
