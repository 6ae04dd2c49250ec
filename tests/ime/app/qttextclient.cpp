// A Qt window with a one-line field and a text edit, typed into through the
// desktop's input method. The test drives it over standard input with the
// commands of gtktextclient.py and reads the same answers.

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Every answer is one line on standard output; std::endl flushes it so the driving process,
// reading line by line, gets it at once.
void answer(const std::string &line)
{
    std::cout << line << std::endl;
}

// One top-level window: its two fields, and what each shows of the input
// method's pre-edit.
class Window : public QWidget
{
public:
    Window()
    {
        setWindowTitle(QStringLiteral("yavo-qt-client"));
        resize(600, 300);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&entry);
        layout->addWidget(&view);
        entry.installEventFilter(this);
        view.installEventFilter(this);
    }

    QLineEdit entry;
    QTextEdit view;
    QString entryPreedit;
    QString viewPreedit;

protected:
    // The native window id goes out as a decimal number, once per window on its first show; for a
    // second window this line is the whole answer to "open".
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        if (!m_announced) {
            m_announced = true;
            answer("ready " + std::to_string(winId()));
        }
    }

    // Keeps a copy of the pre-edit each field is sent; returning the base result lets the field
    // still handle the event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the two fields are filtered, so anything that is not the entry is the view.
        QString &preedit = watched == &entry ? entryPreedit : viewPreedit;
        if (event->type() == QEvent::InputMethod)
            preedit = static_cast<QInputMethodEvent *>(event)->preeditString();
        // A field shows no pre-edit once it has lost the focus: it commits
        // it, or drops it when its window loses the focus.
        else if (event->type() == QEvent::FocusOut)
            preedit.clear();
        return QWidget::eventFilter(watched, event);
    }

private:
    bool m_announced = false;
};

// The first window's fields are "entry" and "view", those of a second
// window "entry2" and "view2".
class Client : public QObject
{
public:
    // The first window opens at once, so its "ready" line is the first answer the driver waits
    // for.
    Client()
    {
        m_first = openWindow();
        connect(&m_commands, &QSocketNotifier::activated, this, [this] { onCommand(); });
    }
    // A window already closed has deleted itself and its QPointer reads null here.
    ~Client() override
    {
        delete m_first;
        delete m_second;
    }

private:
    Window *openWindow()
    {
        auto *window = new Window;
        // With WA_DeleteOnClose a closed window deletes itself and its QPointer turns null, which
        // is how windowOf and "clear" skip it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        connect(&window->entry, &QLineEdit::textChanged, this, [this] { onChanged(); });
        connect(&window->view, &QTextEdit::textChanged, this, [this] { onChanged(); });
        window->show();
        return window;
    }

    // Only the last character picks the window: "entry2" or "view2" the second, any other name the
    // first; null if that window is not open.
    Window *windowOf(const std::string &name) const
    {
        return name.back() == '2' ? m_second.data() : m_first.data();
    }

    // A name starting with "entry" picks the one-line field, any other the text edit; null makes
    // "focus" answer an error.
    QWidget *field(const std::string &name) const
    {
        Window *window = windowOf(name);
        if (!window)
            return nullptr;
        return name.compare(0, 5, "entry") == 0 ? static_cast<QWidget *>(&window->entry) : &window->view;
    }

    QString text(const std::string &name) const
    {
        Window *window = windowOf(name);
        if (!window)
            return QString();
        return name.compare(0, 5, "entry") == 0 ? window->entry.text() : window->view.toPlainText();
    }

    QString preedit(const std::string &name) const
    {
        Window *window = windowOf(name);
        if (!window)
            return QString();
        return name.compare(0, 5, "entry") == 0 ? window->entryPreedit : window->viewPreedit;
    }

    // Armed by "stall", the first text change that leaves the focused field with at least
    // m_stallLength characters blocks the GUI thread. With "stall 600 20", the change that brings
    // it to 20 characters sleeps 600 ms. Zeroing m_stallMsecs first makes it fire once.
    void onChanged()
    {
        if (m_stallMsecs <= 0)
            return;
        QWidget *focused = QApplication::focusWidget();
        const QString now = qobject_cast<QLineEdit *>(focused) ? static_cast<QLineEdit *>(focused)->text()
            : qobject_cast<QTextEdit *>(focused)                ? static_cast<QTextEdit *>(focused)->toPlainText()
                                                                : QString();
        if (now.size() >= m_stallLength) {
            const int msecs = m_stallMsecs;
            m_stallMsecs = 0;
            QThread::msleep(ulong(msecs));
        }
    }

    // Each time standard input is readable, one line is read; end of input quits the program. The
    // command ends at the first space and the argument is the rest of the line.
    void onCommand()
    {
        std::string command;
        std::string argument;
        if (!std::getline(std::cin, command)) {
            QApplication::quit();
            return;
        }
        const auto space = command.find(' ');
        if (space != std::string::npos) {
            argument = command.substr(space + 1);
            command.resize(space);
        }
        if (command == "focus") {
            QWidget *widget = field(argument);
            if (!widget) {
                answer("error no field " + argument);
                return;
            }
            widget->window()->activateWindow();
            widget->setFocus(Qt::OtherFocusReason);
            answer("ok");
        } else if (command == "text") {
            // Hex of UTF-8 keeps any text, newlines included, on one answer line. "preedit"
            // answers with the same "text " prefix, so the driver decodes both alike.
            answer("text " + text(argument).toUtf8().toHex().toStdString());
        } else if (command == "preedit") {
            answer("text " + preedit(argument).toUtf8().toHex().toStdString());
        } else if (command == "clear") {
            for (Window *window : {m_first.data(), m_second.data()}) {
                if (window) {
                    window->entry.clear();
                    window->view.clear();
                }
            }
            answer("ok");
        } else if (command == "stall") {
            const auto second = argument.find(' ');
            // Argument form is "MSECS LENGTH".
            m_stallMsecs = std::stoi(argument.substr(0, second));
            m_stallLength = std::stoi(argument.substr(second + 1));
            answer("ok");
        } else if (command == "open") {
            // No "ok" here: the new window's showEvent answers with its "ready" line.
            if (m_second)
                answer("error a second window is open");
            else
                m_second = openWindow();
        } else if (command == "close") {
            // Only the first window closes and deletes itself; after that "entry" and "view" name
            // nothing, while "entry2" and "view2" still work.
            if (m_first)
                m_first->close();
            answer("ok");
        } else if (command == "quit") {
            QApplication::quit();
        } else {
            answer("error unknown command " + command);
        }
    }

    QPointer<Window> m_first;
    QPointer<Window> m_second;
    // Fires activated whenever the standard input descriptor has data, driving onCommand from the
    // event loop.
    QSocketNotifier m_commands{fileno(stdin), QSocketNotifier::Read};
    int m_stallMsecs = 0;
    int m_stallLength = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Closing the first window leaves the second one typing.
    app.setQuitOnLastWindowClosed(false);
    Client client;
    return app.exec();
}
