/*
 * Tests QtPrivateGuard. Per the data rows, checkedAgainst accepts the build-time and run-time
 * version strings only when they are the same complete string, and only for the one release
 * listed. allowed() follows that check for the running Qt unless YAVO_QT_PUBLIC_ONLY is set, which
 * turns it off.
 */
#include "formats/qtprivateguard.h"

#include "testmain.h"

#include <QScopeGuard>

// Qt's private classes are used only with a Qt release they were checked
// against, built with and running alike, and never where the public way is
// asked for.
class TestQtPrivateGuard : public QObject
{
    Q_OBJECT

private slots:
    void checkedQtVersions_data();
    void checkedQtVersions();
    void publicOnlyWhereAskedFor();
};

void TestQtPrivateGuard::checkedQtVersions_data()
{
    QTest::addColumn<QByteArray>("builtWith");
    QTest::addColumn<QByteArray>("running");
    QTest::addColumn<bool>("checked");
    QTest::newRow("the version checked") << QByteArray("5.15.8") << QByteArray("5.15.8") << true;
    QTest::newRow("a later release running") << QByteArray("5.15.8") << QByteArray("5.15.9") << false;
    QTest::newRow("an earlier release running") << QByteArray("5.15.8") << QByteArray("5.15.2") << false;
    QTest::newRow("built with another") << QByteArray("5.15.10") << QByteArray("5.15.8") << false;
    // "5.15.80" begins with "5.15.8", so this row rejects a prefix comparison and demands that the
    // whole string match.
    QTest::newRow("a version it starts") << QByteArray("5.15.8") << QByteArray("5.15.80") << false;
    QTest::newRow("no version") << QByteArray("5.15.8") << QByteArray() << false;
}

void TestQtPrivateGuard::checkedQtVersions()
{
    QFETCH(QByteArray, builtWith);
    QFETCH(QByteArray, running);
    QFETCH(bool, checked);
    QCOMPARE(QtPrivateGuard::checkedAgainst(builtWith, running), checked);
}

void TestQtPrivateGuard::publicOnlyWhereAskedFor()
{
    // QT_VERSION_STR is the version the test was built with, and qVersion() is the version it runs
    // with.
    const bool checked = QtPrivateGuard::checkedAgainst(QT_VERSION_STR, qVersion());
    const QByteArray before = qgetenv("YAVO_QT_PUBLIC_ONLY");
    const bool wasSet = qEnvironmentVariableIsSet("YAVO_QT_PUBLIC_ONLY");
    // QCOMPARE returns early on failure, so the guard restores the variable's earlier value or
    // absence on every exit.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("YAVO_QT_PUBLIC_ONLY", before);
        else
            qunsetenv("YAVO_QT_PUBLIC_ONLY");
    });
    // With the variable unset, the result of allowed() depends on the versions alone.
    qunsetenv("YAVO_QT_PUBLIC_ONLY");
    QCOMPARE(QtPrivateGuard::allowed(), checked);
    qputenv("YAVO_QT_PUBLIC_ONLY", "1");
    QVERIFY(!QtPrivateGuard::allowed());
}

YAVO_TEST_GUILESS_MAIN(TestQtPrivateGuard)
#include "tst_qtprivateguard.moc"
