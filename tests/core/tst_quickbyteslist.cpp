/*
 * Tests how QuickBytesList reads its file: how much work it takes, and what it leaves out. One
 * test writes 100000 entries plus two repeated labels and counts the label comparisons made while
 * reading and looking up. A data-driven test builds a pipe, a folder, an oversized file, a file
 * with an overlong label, or nothing, at one sandbox path. It then reads that path into a list
 * that already holds a built-in "a" entry. It checks which labels were added and that any message
 * names the file's native path.
 */
#include "core/quickbyteslist.h"

#include "pipewatchdog.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

// Reading the QuickBytes file: what it costs, and what is left out.
class TestQuickBytesList : public QObject
{
    Q_OBJECT

private slots:
    void manyEntriesCostLinearWork();
    void whatIsNotRead_data();
    void whatIsNotRead();
};

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // False when the file cannot be opened or fewer bytes are written than given.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

// Every label is compared with about one other, not with every earlier one.
void TestQuickBytesList::manyEntriesCostLinearWork()
{
    TestSandbox sandbox;
    constexpr int count = 100000;
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content += "label" + QByteArray::number(i) + "=text " + QByteArray::number(i) + '\n';
    // Repeated labels: the first occurrence wins.
    content += "label7=again\nlabel99999=again\n";
    const QString path = sandbox.writeFile(QStringLiteral("quickbytes.txt"), content);

    QuickBytesList list;
    QCOMPARE(list.readFile(path), QString());
    // The two repeated lines add no entries, so the count stays at 100000.
    QCOMPARE(list.entries().size(), count);
    QVERIFY2(list.labelComparisons() <= 2 * count, qPrintable(QString::number(list.labelComparisons())));
    QCOMPARE(list.textFor(QStringLiteral("label99999")), QStringLiteral("text 99999"));
    QCOMPARE(list.textFor(QStringLiteral("label7")), QStringLiteral("text 7"));
    // The two lookups may add at most one comparison each on top of the reading bound.
    QVERIFY2(list.labelComparisons() <= 2 * count + 2, qPrintable(QString::number(list.labelComparisons())));
}

void TestQuickBytesList::whatIsNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");   // a part of it
    QTest::addColumn<QStringList>("labels");   // read from the file

    QTest::newRow("a pipe") << "pipe" << "It is a pipe, not a file." << QStringList();
    QTest::newRow("a folder") << "folder" << "It is a folder, not a file." << QStringList();
    // An empty expected label list means nothing from the file is added, not even its "a=b" line.
    QTest::newRow("over the budget") << "large" << "a QuickBytes file may have at most 8.0 MB" << QStringList();
    QTest::newRow("a label too long") << "long label"
            << QStringLiteral("1 line(s) of the QuickBytes file %1 left out: an abbreviation may have at most 256 characters.")
            << QStringList{QString(QuickBytesList::MaxLabelLength, QLatin1Char('y')), "b"};
    QTest::newRow("missing: no message") << "missing" << QString() << QStringList();
}

// Refused whole or in part with a message; a pipe is never waited on.
void TestQuickBytesList::whatIsNotRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QStringList, labels);

    TestSandbox sandbox;
    const QString path = sandbox.root() + QStringLiteral("/quickbytes.txt");
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("a=b\n") == 4);
        // The file grows to one byte past the limit, with only its first four bytes written.
        QVERIFY(file.resize(QuickBytesList::MaxFileSize + 1));
    } else if (kind == QLatin1String("long label")) {
        QVERIFY(writeFile(path, "a=1\n" + QByteArray(QuickBytesList::MaxLabelLength + 1, 'x') + "=2\n"
                                    + QByteArray(QuickBytesList::MaxLabelLength, 'y') + "=3\nb=4\n"));
    }

    // Started before the read, so a read that blocks on the fifo for two seconds shows up as
    // fired.
    const PipeWatchdog watchdog(path, std::chrono::seconds(2));
    QuickBytesList list;
    list.add(QStringLiteral("a"), QStringLiteral("built in"));
    const QString problem = list.readFile(path);
    QVERIFY(!watchdog.fired());
    QStringList read;
    for (const QuickBytesList::Entry &entry : list.entries())
        read << entry.label;
    QCOMPARE(read, QStringList{"a"} + labels);
    if (message.isEmpty()) {
        QCOMPARE(problem, QString());
    } else {
        // A %1 in the expected message is filled with the native path before matching.
        QVERIFY2(problem.contains(message.arg(QDir::toNativeSeparators(path))), qPrintable(problem));
        QVERIFY2(problem.contains(QDir::toNativeSeparators(path)), qPrintable(problem));
    }
}

YAVO_TEST_GUILESS_MAIN(TestQuickBytesList)
#include "tst_quickbyteslist.moc"
