#include "editor/filewritejob.h"

#include "platform/filesync.h"

#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Small enough for the progress to move, large enough for the write to cost
// no more than one call would.
constexpr qint64 chunkSize = 1024 * 1024;
// Progress shows only for a write that takes longer than this.
constexpr int quietMilliseconds = 500;
constexpr int progressSteps = 100;

} // namespace

FileWriteJob::FileWriteJob(const QString &path, const Bytes &bytes)
    : m_path(path)
    , m_bytes(bytes)
    , m_flush([](QFileDevice &file, QString *error) { return Platform::flushFileBuffers(file, error); })
{
}

void FileWriteJob::setFlush(const Flush &flush)
{
    m_flush = flush;
}

void FileWriteJob::setReading(const Reading &reading)
{
    m_reading = reading;
}

// Reading and writing take half of the bar each.
int FileWriteJob::progressValue() const
{
    const qint64 size = m_size.load();
    const int writing = size > 0 ? int(m_written.load() * progressSteps / size) : 0;
    return m_reading ? (m_read + writing) / 2 : writing;
}

bool FileWriteJob::run(QWidget *parent, QString *error)
{
    QString reason;
    bool written = false;
    const std::unique_ptr<QThread> thread(QThread::create([this, &reason, &written] { written = write(&reason); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

    // Made only for a write that lasts: most saves are over before a
    // dialog could be seen. The window it belongs to may be closed while
    // the document is read.
    QPointer<QProgressDialog> progress;
    const auto closeProgress = qScopeGuard([&progress] { delete progress; });
    const QPointer<QWidget> owner(parent);
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!shown) {
            shown = true;
            poll.setInterval(100);
            if (parent && !owner)
                return;
            progress = new QProgressDialog(tr("Saving %1...").arg(QDir::toNativeSeparators(m_path)), QString(), 0,
                                           progressSteps, owner);
            // It neither blocks its window nor takes the keyboard (input
            // waits anyway): an editor that loses the focus finishes the word
            // being typed, changing the document being saved, and the keys
            // typed meanwhile would go to the dialog and away with it.
            progress->setWindowModality(Qt::NonModal);
            progress->setAttribute(Qt::WA_ShowWithoutActivating);
            progress->setFocusPolicy(Qt::NoFocus);
            progress->setMinimumDuration(0);
        }
        if (progress)
            progress->setValue(progressValue());
    });
    poll.start(quietMilliseconds);

    if (m_reading) {
        const ParagraphPacer::Turn turn = [this](int done, int total) {
            m_read = total > 0 ? int(qint64(done) * progressSteps / total) : 0;
            // As while the file is written: the window repaints and answers
            // the window manager, what the user types or clicks waits.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        };
        if (!m_reading(turn, error))
            return false;
        m_read = progressSteps;
    }

    thread->start();
    // User input waits for the loop's end: a key or a second save would
    // change or write the document while its bytes are on their way.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    if (!written)
        *error = reason;
    return written;
}

bool FileWriteJob::write(QString *error)
{
    QByteArray bytes;
    if (!m_bytes(&bytes, error))
        return false;
    m_size = bytes.size();
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        // Not being able to start the file (no permission, no such folder, a
        // read-only disk) says nothing of another program holding it.
        *error = tr("The file %1 cannot be written: %2")
                         .arg(QDir::toNativeSeparators(m_path),
                              Platform::openErrorText(file, Platform::writeAccessError(m_path)));
        return false;
    }
    // A device that takes only part of the bytes says why when asked for
    // the rest: a full disk, a file-size limit.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 put = file.write(bytes.constData() + done, qMin(chunkSize, bytes.size() - done));
        if (put <= 0) {
            *error = Platform::writeErrorText(&file);
            file.cancelWriting();
            return false;
        }
        done += put;
        m_written = done;
    }
    if (!m_flush(file, error)) {
        if (error->isEmpty())
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return Platform::commitSaveFile(file, error);
}
