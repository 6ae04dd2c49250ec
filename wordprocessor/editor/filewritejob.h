#ifndef YAVO_FILEWRITEJOB_H
#define YAVO_FILEWRITEJOB_H

#include "formats/paragraphpacer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>

class QFileDevice;
class QWidget;

// Makes a saved file's bytes and writes them on a thread of its own, while
// the window that saves goes on answering: it repaints and answers the
// window manager, and what the user types or clicks waits until the file
// is written, so nothing changes the document the bytes come from
// meanwhile. The old file is replaced only when all of the new one is on
// the disk; otherwise it stays as it was.
//
// What is read from the document is read on the window's thread, before the
// job's thread starts, a slice at a time with the window answering between
// the slices (input still held). The job's other functions run on its
// thread: they may use nothing of the document itself, only what was read.
class FileWriteJob
{
    Q_DECLARE_TR_FUNCTIONS(FileWriteJob)

public:
    // Makes the file's bytes; false with the cause in *error.
    using Bytes = std::function<bool(QByteArray *bytes, QString *error)>;
    // Puts what was written on the disk; false with the cause in *error.
    using Flush = std::function<bool(QFileDevice &, QString *)>;

    // Reads the document on the window's thread; `turn` lets the window
    // answer and shows how far the reading is. False with the cause in
    // *error.
    using Reading = std::function<bool(const ParagraphPacer::Turn &turn, QString *error)>;

    FileWriteJob(const QString &path, const Bytes &bytes);

    void setReading(const Reading &reading);
    // In place of the platform's flush (Platform::flushFileBuffers).
    void setFlush(const Flush &flush);

    // Writes the file; a progress dialog over parent shows how far once the
    // write lasts long enough to be noticed. False with the cause in
    // *error.
    bool run(QWidget *parent, QString *error);

private:
    bool write(QString *error);
    int progressValue() const;

    const QString m_path;
    const Bytes m_bytes;
    Flush m_flush;
    Reading m_reading;
    // How far the reading is, in progress steps.
    int m_read = 0;
    // How many bytes are on their way, and how many written.
    std::atomic<qint64> m_size{0};
    std::atomic<qint64> m_written{0};
};

#endif
