/*
 * Runs a private ibus-daemon for tests and plays text fields against it. IBusTestSession starts
 * the daemon under dbus-run-session on its own socket, points IBUS_ADDRESS at it, connects one
 * bus, and stop kills it. IBusTestClient opens an input context on that bus and keeps a field's
 * text and caret, changed by the daemon's commits, deletions and forwarded keys and by its own
 * setText and moveCaret calls. After each change it reports the caret's screen position. The
 * daemon's signals reach a client only while GLib events run, so each call that expects an answer
 * runs them before returning.
 */
#include "ibustestsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <ibus.h>

#include <csignal>

#include <sys/types.h>

namespace {

// The variable ibus reads for the daemon's address: the session sets it in this process, keeps it
// out of the daemon's environment, and restores it on destruction.
constexpr char addressVariable[] = "IBUS_ADDRESS";

// Runs what GLib has ready: the daemon's signals to this process.
void runGLibEvents()
{
    // Passing FALSE never blocks; the loop ends when an iteration dispatches nothing, so only what
    // is already queued runs.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

// Waits until the daemon has handled every request the context sent before,
// and runs what it signalled meanwhile.
void synchronize(IBusInputContext *context)
{
    // The blocking call only serves as a round trip; the engine description it yields is dropped
    // at once, and it is null when no engine is set.
    if (IBusEngineDesc *engine = ibus_input_context_get_engine(context))
        g_object_unref(engine);
    // Signals that came in during the round trip sit in GLib's queue until dispatched here.
    runGLibEvents();
}

// Checks the condition before each pause of about 5 ms and runs GLib events between checks, so a
// condition may depend on signal handlers; a condition already true returns at once without
// running events.
template<typename Condition>
bool waitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        runGLibEvents();
        QThread::msleep(5);
    }
    return true;
}

// The UTF-16 index `characters` characters away from `from`, kept in the text.
int moveBy(const QString &text, int from, int characters)
{
    // Steps over a surrogate pair as one character and stops at either end, so the result stays in
    // [0, size]. For a, high, low, b, from 4 by -2: 'b' gives 3, then the pair gives 1; from 1 by
    // +1 gives 3.
    int index = from;
    for (; characters < 0 && index > 0; ++characters)
        index -= (index > 1 && text.at(index - 1).isLowSurrogate() && text.at(index - 2).isHighSurrogate()) ? 2 : 1;
    for (; characters > 0 && index < text.size(); --characters)
        index += (text.at(index).isHighSurrogate() && index + 1 < text.size()) ? 2 : 1;
    return index;
}

// Copies the ibus property tree into plain values: key, label text (empty when there is no label),
// type, checked state, sensitivity and children, recursively.
IBusTestClient::Property propertyOf(IBusProperty *property)
{
    IBusTestClient::Property result;
    result.key = ibus_property_get_key(property);
    if (IBusText *label = ibus_property_get_label(property))
        result.label = QString::fromUtf8(ibus_text_get_text(label));
    result.type = ibus_property_get_prop_type(property);
    result.checked = ibus_property_get_state(property) == PROP_STATE_CHECKED;
    result.sensitive = ibus_property_get_sensitive(property);
    if (IBusPropList *children = ibus_property_get_sub_props(property)) {
        // ibus_prop_list_get returns null past the last entry, which ends the loop.
        for (guint i = 0; IBusProperty *child = ibus_prop_list_get(children, i); ++i)
            result.children.append(propertyOf(child));
    }
    return result;
}

// Searches depth first, a property's children before its later siblings, and replaces only the
// first match; an unknown key changes nothing and returns false.
bool replaceProperty(QVector<IBusTestClient::Property> &properties, const IBusTestClient::Property &changed)
{
    for (IBusTestClient::Property &property : properties) {
        if (property.key == changed.key) {
            property = changed;
            return true;
        }
        if (replaceProperty(property.children, changed))
            return true;
    }
    return false;
}

} // namespace

// Keeps both the value and whether the variable was set, so an address set to empty is told apart
// from none on restore.
IBusTestSession::IBusTestSession()
    : m_savedAddress(qgetenv(addressVariable))
    , m_hadAddress(qEnvironmentVariableIsSet(addressVariable))
{
}

// Stops the daemon before releasing the bus, and only then restores the variable.
IBusTestSession::~IBusTestSession()
{
    stop();
    if (m_bus)
        g_object_unref(m_bus);
    if (m_hadAddress)
        qputenv(addressVariable, m_savedAddress);
    else
        qunsetenv(addressVariable);
}

// Without a component folder, the daemon is pointed at a folder named no-components under the
// given one. The old socket is removed so its later appearance shows that this daemon listens.
bool IBusTestSession::start(const QString &folder, const QString &componentFolder)
{
    const QDir dir(folder);
    const QString components = componentFolder.isEmpty() ? dir.filePath(QStringLiteral("no-components")) : componentFolder;
    dir.mkpath(components);
    const QString socket = dir.filePath(QStringLiteral("ibus.socket"));
    QFile::remove(socket);
    const QString address = QStringLiteral("unix:path=") + socket;

    // The in-memory settings backend keeps setting changes out of stored settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("IBUS_COMPONENT_PATH"), components);
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.remove(QString::fromLatin1(addressVariable));
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.setStandardOutputFile(QProcess::nullDevice());
    // dbus-run-session gives the daemon a session bus of its own; m_daemon is that wrapper, not
    // ibus-daemon itself.
    m_daemon.start(QStringLiteral("dbus-run-session"),
                   {QStringLiteral("--"), QStringLiteral("ibus-daemon"), QStringLiteral("--panel=disable"),
                    QStringLiteral("--emoji-extension=disable"), QStringLiteral("--config=disable"),
                    QStringLiteral("--cache=none"), QStringLiteral("--address=") + address});
    if (!m_daemon.waitForStarted(10000)) {
        m_error = QStringLiteral("dbus-run-session could not be started: %1").arg(m_daemon.errorString());
        return false;
    }
    // Ends early if the process exits; the second check tells a socket that appeared from an exit.
    const bool listening = waitFor([&] { return QFile::exists(socket) || m_daemon.state() == QProcess::NotRunning; }, 20000)
        && QFile::exists(socket);
    if (!listening) {
        m_error = QStringLiteral("ibus-daemon did not come up (exit code %1)").arg(m_daemon.exitCode());
        return false;
    }

    // Set before the bus is opened, so this process connects to the private daemon.
    qputenv(addressVariable, address.toLocal8Bit());
    ibus_init();
    // The process has one bus; after a restart it connects again by itself.
    if (!m_bus)
        m_bus = ibus_bus_new();
    // Connection may lag behind the socket; up to 30 s is allowed.
    if (!m_bus || !waitFor([&] { return bool(ibus_bus_is_connected(m_bus)); }, 30000)) {
        m_error = QStringLiteral("the private ibus-daemon accepts no connection");
        return false;
    }
    return true;
}

// Returns true at once when nothing runs. Otherwise it kills the daemon by its process id or asks
// it over the bus to exit, then waits up to 5 s for the wrapper, killing it if needed. It returns
// whether the bus saw the disconnect within 5 s, so a following start begins from a lost
// connection.
bool IBusTestSession::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return true;
    // The daemon names its process in the file where programs look up its
    // address; without it, it is asked to end.
    const qint64 pid = daemonProcessId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    else if (m_bus && ibus_bus_is_connected(m_bus))
        ibus_bus_exit(m_bus, FALSE);
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    return !m_bus || waitFor([&] { return !ibus_bus_is_connected(m_bus); }, 5000);
}

// Reads the file at ibus_get_socket_path() line by line; a line "IBUS_DAEMON_PID=4242" gives 4242.
// A missing file, a missing line or text that is not a number gives 0.
qint64 IBusTestSession::daemonProcessId() const
{
    QFile addressFile(QString::fromLocal8Bit(ibus_get_socket_path()));
    if (!addressFile.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : addressFile.readAll().split('\n')) {
        if (line.startsWith("IBUS_DAEMON_PID="))
            return line.mid(int(qstrlen("IBUS_DAEMON_PID="))).trimmed().toLongLong();
    }
    return 0;
}

// With owned false, this waits for the name to lose its owner rather than gain one.
bool IBusTestSession::waitForName(const char *name, bool owned, int timeoutMs) const
{
    return waitFor([&] { return bool(ibus_bus_name_has_owner(m_bus, name)) == owned; }, timeoutMs);
}

// GLib callbacks whose last argument is the client given at connect time; they only change the
// client's state.
struct IBusTestClient::Signals
{
    // Inserts at the caret, which then moves past the text and is reported.
    static void commitText(IBusInputContext *, IBusText *text, gpointer self)
    {
        auto *client = static_cast<IBusTestClient *>(self);
        ++client->m_commits;
        client->insert(QString::fromUtf8(ibus_text_get_text(text)));
    }

    // The offset and count are in characters relative to the caret, as remove counts them.
    static void deleteSurroundingText(IBusInputContext *, gint offset, guint characters, gpointer self)
    {
        auto *client = static_cast<IBusTestClient *>(self);
        ++client->m_deletions;
        client->remove(offset, int(characters));
    }

    // The hardware keycode argument is ignored; only keysym and state are applied.
    static void forwardKeyEvent(IBusInputContext *, guint keysym, guint, guint state, gpointer self)
    {
        auto *client = static_cast<IBusTestClient *>(self);
        ++client->m_forwardedKeys;
        client->applyForwardedKey(keysym, state);
    }

    // The pre-edit is held apart from m_text and enters it only through commitOwnPreedit; the
    // pre-edit cursor argument is ignored.
    static void updatePreeditText(IBusInputContext *, IBusText *text, guint, gboolean visible, gpointer self)
    {
        auto *client = static_cast<IBusTestClient *>(self);
        client->m_preedit = QString::fromUtf8(ibus_text_get_text(text));
        client->m_preeditVisible = visible;
    }

    static void showPreeditText(IBusInputContext *, gpointer self)
    {
        static_cast<IBusTestClient *>(self)->m_preeditVisible = true;
    }

    static void hidePreeditText(IBusInputContext *, gpointer self)
    {
        static_cast<IBusTestClient *>(self)->m_preeditVisible = false;
    }

    // Each registration replaces the whole list.
    static void registerProperties(IBusInputContext *, IBusPropList *properties, gpointer self)
    {
        auto *client = static_cast<IBusTestClient *>(self);
        client->m_properties.clear();
        for (guint i = 0; IBusProperty *property = ibus_prop_list_get(properties, i); ++i)
            client->m_properties.append(propertyOf(property));
    }

    // An update for a key never registered is dropped.
    static void updateProperty(IBusInputContext *, IBusProperty *property, gpointer self)
    {
        replaceProperty(static_cast<IBusTestClient *>(self)->m_properties, propertyOf(property));
    }
};

// With no bus, or when creation fails, m_context stays null and the destructor does nothing. The
// context asks for pre-edit, focus and property handling, then takes the focus so keys reach the
// engine.
IBusTestClient::IBusTestClient(IBusBus *bus, Kind kind)
    : m_kind(kind)
{
    // The engine knows Qt's input module by its name.
    const char *name = kind == QtClient ? "QIBusInputContext" : "yavo-test";
    m_context = bus ? ibus_bus_create_input_context(bus, name) : nullptr;
    if (!m_context)
        return;
    // Every handler gets this as user data, which the destructor uses to disconnect them all.
    g_signal_connect(m_context, "commit-text", G_CALLBACK(Signals::commitText), this);
    g_signal_connect(m_context, "delete-surrounding-text", G_CALLBACK(Signals::deleteSurroundingText), this);
    g_signal_connect(m_context, "forward-key-event", G_CALLBACK(Signals::forwardKeyEvent), this);
    g_signal_connect(m_context, "update-preedit-text", G_CALLBACK(Signals::updatePreeditText), this);
    g_signal_connect(m_context, "show-preedit-text", G_CALLBACK(Signals::showPreeditText), this);
    g_signal_connect(m_context, "hide-preedit-text", G_CALLBACK(Signals::hidePreeditText), this);
    g_signal_connect(m_context, "register-properties", G_CALLBACK(Signals::registerProperties), this);
    g_signal_connect(m_context, "update-property", G_CALLBACK(Signals::updateProperty), this);
    ibus_input_context_set_capabilities(m_context, IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS | IBUS_CAP_PROPERTY);
    ibus_input_context_focus_in(m_context);
}

// Disconnects before destroying the proxy so no queued signal reaches a client being destroyed;
// the final event run clears what remains.
IBusTestClient::~IBusTestClient()
{
    if (!m_context)
        return;
    g_signal_handlers_disconnect_by_data(m_context, this);
    ibus_proxy_destroy(IBUS_PROXY(m_context));
    g_object_unref(m_context);
    runGLibEvents();
}

// Polls the context's engine until its name matches; returns false on timeout.
bool IBusTestClient::setEngine(const char *name, int timeoutMs)
{
    ibus_input_context_set_engine(m_context, name);
    return waitFor([&] {
        IBusEngineDesc *engine = ibus_input_context_get_engine(m_context);
        return engine && qstrcmp(ibus_engine_desc_get_name(engine), name) == 0;
    }, timeoutMs);
}

// Uses the character code as the keysym, adding Shift for capitals and US-layout shifted symbols:
// "A" sends 0x41 with Shift; newline and backspace map to Return and BackSpace.
void IBusTestClient::type(const QString &keys)
{
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    for (const QChar c : keys) {
        if (c == QLatin1Char('\n')) {
            press(IBUS_KEY_Return);
            continue;
        }
        if (c == QLatin1Char('\b')) {
            press(IBUS_KEY_BackSpace);
            continue;
        }
        const bool shift = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || shifted.contains(c);
        press(c.unicode(), shift ? IBUS_SHIFT_MASK : 0);
    }
}

// A press the engine does not keep, with no Control or Alt, is applied as the application would
// type it; events run first so the engine's commits land before it.
bool IBusTestClient::sendKey(quint32 keysym, quint32 state)
{
    const bool kept = ibus_input_context_process_key_event(m_context, keysym, 0, state);
    runGLibEvents();
    if (!kept && !(state & IBUS_RELEASE_MASK) && !(state & (IBUS_CONTROL_MASK | IBUS_MOD1_MASK)))
        applyForwardedKey(keysym, state);
    return kept;
}

// Presses Shift, Control, Alt in that order, the key down and up, then releases the modifiers in
// reverse. For Shift|Control: Shift_L state 0, Control_L state Shift, key Shift|Control;
// Control_L's release has state Shift|Control|Release, Shift_L's Shift|Release. Returns whether
// the engine kept the main press.
bool IBusTestClient::press(quint32 keysym, quint32 modifiers)
{
    static const struct
    {
        quint32 mask;
        quint32 keysym;
    } modifierKeys[] = {
        {IBUS_SHIFT_MASK, IBUS_KEY_Shift_L},
        {IBUS_CONTROL_MASK, IBUS_KEY_Control_L},
        {IBUS_MOD1_MASK, IBUS_KEY_Alt_L},
    };
    // A key's own modifier bit shows in the events after its press.
    quint32 state = 0;
    for (const auto &modifier : modifierKeys) {
        if (modifiers & modifier.mask) {
            sendKey(modifier.keysym, state);
            state |= modifier.mask;
        }
    }
    const bool kept = sendKey(keysym, state);
    sendKey(keysym, state | IBUS_RELEASE_MASK);
    for (int i = int(std::size(modifierKeys)) - 1; i >= 0; --i) {
        if (modifiers & modifierKeys[i].mask) {
            sendKey(modifierKeys[i].keysym, state | IBUS_RELEASE_MASK);
            state &= ~modifierKeys[i].mask;
        }
    }
    return kept;
}

// The caret goes to the end; the pre-edit is left as it was.
void IBusTestClient::setText(const QString &text)
{
    m_text = text;
    m_caret = text.size();
    reportCaret();
}

// The pre-edit ends where it was shown; a pre-edit the field keeps goes
// with the caret.
void IBusTestClient::moveCaret(int position, bool reset)
{
    // The field's own pre-edit is committed before the reset, and the round trip applies any
    // commit the engine answers with at the old caret; only then is the caret moved, clamped to
    // the text.
    if (reset) {
        commitOwnPreedit();
        ibus_input_context_reset(m_context);
        synchronize(m_context);
    }
    m_caret = qBound(0, position, m_text.size());
    reportCaret();
}

void IBusTestClient::focusOut()
{
    // Whoever commits the pre-edit, the field no longer shows it.
    m_preedit.clear();
    m_preeditVisible = false;
    // The round trip applies what the engine commits on losing focus at the caret where it was.
    ibus_input_context_focus_out(m_context);
    synchronize(m_context);
}

void IBusTestClient::focusIn()
{
    ibus_input_context_focus_in(m_context);
    synchronize(m_context);
}

void IBusTestClient::activateProperty(const QByteArray &key, bool checked)
{
    // Waits a round trip so the engine's property updates are applied before returning.
    ibus_input_context_property_activate(m_context, key.constData(), checked ? PROP_STATE_CHECKED : PROP_STATE_UNCHECKED);
    synchronize(m_context);
}

bool IBusTestClient::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    return waitFor(condition, timeoutMs);
}

void IBusTestClient::commitOwnPreedit()
{
    // Only a QtClient showing a pre-edit puts it into the text; any other client discards it, and
    // both clear it.
    if (m_kind == QtClient && m_preeditVisible)
        insert(m_preedit);
    m_preedit.clear();
    m_preeditVisible = false;
}

void IBusTestClient::insert(const QString &text)
{
    m_text.insert(m_caret, text);
    m_caret += text.size();
    reportCaret();
}

void IBusTestClient::remove(int offset, int characters)
{
    // On "abcd" with the caret at 4, remove(-1, 1) gives start 3 and end 4; the caret, inside the
    // range's end, moves to 3. A caret past the range shifts back by its length.
    const int start = moveBy(m_text, m_caret, offset);
    const int end = moveBy(m_text, start, characters);
    m_text.remove(start, end - start);
    if (m_caret > end)
        m_caret -= end - start;
    else if (m_caret > start)
        m_caret = start;
    reportCaret();
}

// Where the caret stands on the screen, as a toolkit tells the daemon after
// each move, whether the field has the focus or not: 10 pixels a UTF-16
// code unit.
void IBusTestClient::reportCaret()
{
    // Caret 3 is reported at x 30, y 0, width 1, height 20.
    ibus_input_context_set_cursor_location(m_context, 10 * m_caret, 0, 1, 20);
}

// What an application does with a key it gets: Backspace deletes, Enter
// breaks the line, a character key types its character. A key for half of
// a UTF-16 surrogate pair names no character: the keyboard library hands
// the application invalid UTF-8 for it, which it shows as U+FFFD.
void IBusTestClient::applyForwardedKey(quint32 keysym, quint32 state)
{
    // Releases do nothing; a keysym with no character, or a control character such as DEL, inserts
    // nothing.
    if (state & IBUS_RELEASE_MASK)
        return;
    if (keysym == IBUS_KEY_BackSpace) {
        remove(-1, 1);
    } else if (keysym == IBUS_KEY_Return) {
        insert(QStringLiteral("\n"));
    } else {
        const uint c = ibus_keyval_to_unicode(keysym);
        if (QChar::isSurrogate(c))
            insert(QString(QChar(QChar::ReplacementCharacter)));
        else if (c >= 0x20 && c != 0x7F)
            insert(QString::fromUcs4(&c, 1));
    }
}
