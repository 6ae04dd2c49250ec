// Writing a saved document's bytes off the window's thread.

#include "editor/filewritejob.h"

#include <QFile>
#include <QFileDevice>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

class TestFileWriteJob : public QObject
{
    Q_OBJECT

private slots:
    void windowAnswersWhileTheFileIsWritten();
    void windowAnswersWhileTheDocumentIsRead();
    void windowClosedWhileItsProgressShows();
    void failureLeavesTheOldFile_data();
    void failureLeavesTheOldFile();
};

namespace {

FileWriteJob::Bytes given(const QByteArray &bytes)
{
    return [bytes](QByteArray *out, QString *) {
        *out = bytes;
        return true;
    };
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// The file is put on the disk only once the window's thread has come round
// to a key the user pressed meanwhile; that key reaches its field after
// the write, never while the document's bytes are on their way.
void TestFileWriteJob::windowAnswersWhileTheFileIsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    QLineEdit field;
    field.show();
    field.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&field));

    QSemaphore windowCameRound;
    QString typedWhileWriting = QStringLiteral("(not looked at)");
    QTimer::singleShot(0, &field, [&] {
        QWindow *window = field.window()->windowHandle();
        QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier,
                                               QStringLiteral("x"));
        QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier,
                                               QStringLiteral("x"));
        // The window's thread comes round again before the write may end.
        QTimer::singleShot(50, &field, [&] {
            typedWhileWriting = field.text();
            windowCameRound.release();
        });
    });

    const QByteArray bytes(3 * 1024 * 1024 + 17, 'k');
    FileWriteJob job(path, given(bytes));
    job.setFlush([&windowCameRound](QFileDevice &, QString *error) {
        // A window held by the write would never come round: the write
        // gives up instead of hanging the test.
        if (windowCameRound.tryAcquire(1, 20000))
            return true;
        *error = QStringLiteral("the window did not answer while the file was written");
        return false;
    });
    QString error;
    QVERIFY2(job.run(&field, &error), qPrintable(error));
    QCOMPARE(contentOf(path), bytes);
    QCOMPARE(typedWhileWriting, QString());
    QTRY_COMPARE(field.text(), QStringLiteral("x"));
}

// Between the slices of the reading the window's thread comes round (a
// timer fires), and what was read is what the job's thread writes.
void TestFileWriteJob::windowAnswersWhileTheDocumentIsRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.txt"));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);

    QByteArray read;
    QList<int> ticksAtSlices;
    FileWriteJob job(path, [&read](QByteArray *out, QString *) {
        *out = read;
        return true;
    });
    job.setReading([&](const ParagraphPacer::Turn &turn, QString *) {
        for (int slice = 1; slice <= 3; ++slice) {
            read += "slice " + QByteArray::number(slice) + '\n';
            if (!turn(slice, 3))
                return false;
            ticksAtSlices << ticks;
        }
        return true;
    });
    QString error;
    QVERIFY2(job.run(nullptr, &error), qPrintable(error));
    QCOMPARE(ticksAtSlices.size(), 3);
    QVERIFY2(ticksAtSlices.first() >= 1 && ticksAtSlices.at(1) > ticksAtSlices.at(0),
             qPrintable(QStringLiteral("ticks at the slices: %1, %2").arg(ticksAtSlices.at(0)).arg(ticksAtSlices.at(1))));
    QCOMPARE(contentOf(path), QByteArray("slice 1\nslice 2\nslice 3\n"));
}

// The progress dialog belongs to the window that saves; that window may be
// closed while the file is written, its dialog going with it.
void TestFileWriteJob::windowClosedWhileItsProgressShows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("closed.txt"));
    QPointer<QWidget> window = new QWidget;
    window->show();
    QSemaphore closed;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (window && window->findChild<QProgressDialog *>()) {
            delete window;
            closed.release();
        }
    });
    watch.start(20);

    FileWriteJob job(path, given(QByteArray(1024, 'w')));
    job.setFlush([&closed](QFileDevice &, QString *error) {
        if (closed.tryAcquire(1, 20000))
            return true;
        *error = QStringLiteral("no progress was shown");
        return false;
    });
    QString error;
    QVERIFY2(job.run(window, &error), qPrintable(error));
    QVERIFY(window.isNull());
    QCOMPARE(contentOf(path), QByteArray(1024, 'w'));
}

void TestFileWriteJob::failureLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("readingFails");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("flushed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a reading that stops") << true << true << true << QStringLiteral("document closed");
    QTest::newRow("bytes that would not open again") << false << false << true << QStringLiteral("would not open again");
    QTest::newRow("a disk that does not take them") << false << true << false << QStringLiteral("disk full");
}

void TestFileWriteJob::failureLeavesTheOldFile()
{
    QFETCH(bool, readingFails);
    QFETCH(bool, made);
    QFETCH(bool, flushed);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old text");
    }
    FileWriteJob job(path, [made, reason](QByteArray *out, QString *error) {
        *out = QByteArray(2 * 1024 * 1024, 'n');
        if (!made)
            *error = reason;
        return made;
    });
    job.setReading([readingFails, reason](const ParagraphPacer::Turn &turn, QString *error) {
        if (!turn(1, 2) || readingFails)
            *error = reason;
        return error->isEmpty();
    });
    job.setFlush([flushed, reason](QFileDevice &, QString *error) {
        if (!flushed)
            *error = reason;
        return flushed;
    });
    QString error;
    QVERIFY(!job.run(nullptr, &error));
    QCOMPARE(error, reason);
    QCOMPARE(contentOf(path), QByteArray("old text"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
}

QTEST_MAIN(TestFileWriteJob)
#include "tst_filewritejob.moc"
