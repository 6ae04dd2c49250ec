/*
 * Drives a text-client program through its standard input and output. Each public method sends one
 * command line and waits for one answer line through ask. It then either compares that line with
 * "ok" or decodes a "text HEX" answer. start must come first: it waits, sending nothing, for the
 * program's "ready ID" line and keeps the ID as the window. The destructor asks the program to
 * quit and kills it if it lingers.
 */
#include "textclient.h"

#include "processline.h"

namespace {

// Each answer line is waited for up to 20 seconds.
constexpr int answerMsecs = 20000;

} // namespace

TextClient::~TextClient()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    // Closing standard input as well lets a program that has not read "quit" still end on end of
    // input.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool TextClient::start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    // The program's standard error passes straight through, so its standard output carries only
    // answer lines.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    // An empty command sends nothing and only reads the first line the program prints.
    const QString ready = ask(QString());
    if (!ready.startsWith(QLatin1String("ready "))) {
        m_error = QStringLiteral("%1 did not show its window").arg(program);
        return false;
    }
    m_window = ready.mid(6);
    return true;
}

bool TextClient::focus(const QString &field)
{
    return ask(QStringLiteral("focus ") + field) == QLatin1String("ok");
}

QString TextClient::text(const QString &field)
{
    return textAnswer(QStringLiteral("text ") + field);
}

QString TextClient::preedit(const QString &field)
{
    return textAnswer(QStringLiteral("preedit ") + field);
}

QString TextClient::textAnswer(const QString &command)
{
    const QString answer = ask(command);
    return QString::fromUtf8(QByteArray::fromHex(answer.mid(5).toLatin1()));
}

bool TextClient::clear()
{
    return ask(QStringLiteral("clear")) == QLatin1String("ok");
}

bool TextClient::stall(int msecs, int length)
{
    return ask(QStringLiteral("stall %1 %2").arg(msecs).arg(length)) == QLatin1String("ok");
}

QString TextClient::openSecondWindow()
{
    const QString ready = ask(QStringLiteral("open"));
    // The program answers "open" only with the new window's "ready ID" line, so anything else
    // yields an empty string.
    return ready.startsWith(QLatin1String("ready ")) ? ready.mid(6) : QString();
}

bool TextClient::closeFirstWindow()
{
    return ask(QStringLiteral("close")) == QLatin1String("ok");
}

// Sends the command (none: only waits) and returns the answer line.
QString TextClient::ask(const QString &command)
{
    if (!command.isEmpty())
        m_process.write(command.toUtf8() + '\n');
    return readProcessLine(m_process, answerMsecs);
}
