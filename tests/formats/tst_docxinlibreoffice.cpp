// What the DOCX writer makes, opened by another office program: LibreOffice,
// run headless to convert the file to ODT, which the ODT reader reads. Its
// tables are there with their cells, spans and nesting, and its pictures
// with every pixel, at the size the document showed them. Skipped (CTest's skip code) where LibreOffice is
// not installed.

#include "formats/docxwriter.h"
#include "formats/odtreader.h"
#include "documentpictures.h"
#include "officetestutil.h"
#include "testsandbox.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextTable>
#include <QtTest>

#include <cstdio>

using namespace DocumentPictures;
using namespace OfficeTest;

namespace {

QString officeProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

} // namespace

class TestDocxInLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void tablesAndPicturesOpenThere();
};

void TestDocxInLibreOffice::tablesAndPicturesOpenThere()
{
    QTextDocument original;
    const QImage wide = testPicture(QSize(24, 10), 5);
    const QImage small = testPicture(QSize(6, 6), 6);
    original.addResource(QTextDocument::ImageResource, QUrl("wide.png"), wide);
    original.addResource(QTextDocument::ImageResource, QUrl("small.png"), small);
    QTextCursor cursor(&original);
    cursor.insertText(QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1 "));
    QTextImageFormat shownLarger;
    shownLarger.setName(QStringLiteral("wide.png"));
    shownLarger.setWidth(96);
    shownLarger.setHeight(40);
    cursor.insertImage(shownLarger);
    cursor.insertBlock();
    QTextTable *table = cursor.insertTable(3, 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(QStringLiteral("%1%2").arg(row).arg(column));
    }
    table->mergeCells(0, 0, 2, 2);
    table->mergeCells(1, 2, 2, 1);
    QTextCursor inCell = table->cellAt(2, 0).lastCursorPosition();
    QTextImageFormat atItsSize;
    atItsSize.setName(QStringLiteral("small.png"));
    inCell.insertImage(atItsSize);
    inCell = table->cellAt(2, 1).lastCursorPosition();
    inCell.insertBlock();
    inCell.insertTable(1, 2)->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("inner"));
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertText(QStringLiteral("After"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString docx = dir.filePath(QStringLiteral("tables.docx"));
    {
        QFile file(docx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        DocxWriter writer;
        QVERIFY(writer.write(&file, &original));
    }

    // Its own home and profile: nothing of the user's is read or written.
    QProcess office;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    office.setProcessEnvironment(environment);
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(officeProgram(),
                 {QStringLiteral("--headless"),
                  QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                  QStringLiteral("--convert-to"), QStringLiteral("odt"), QStringLiteral("--outdir"), dir.path(), docx});
    QVERIFY(office.waitForFinished(240000));
    const QString output = QString::fromLocal8Bit(office.readAll());
    QFile converted(dir.filePath(QStringLiteral("tables.odt")));
    QVERIFY2(converted.open(QIODevice::ReadOnly), qPrintable(output));
    const QByteArray package = converted.readAll();

    // The tables and pictures as the program shows them, read back from its
    // own file.
    QTextDocument shown;
    QCOMPARE(read<OdtReader>(package, &shown), QString());
    QCOMPARE(tableShapes(&shown), tableShapes(&original));
    const QStringList pictures = picturesOf(&shown);
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures, picturesOf(&original));
}

int main(int argc, char *argv[])
{
    if (officeProgram().isEmpty()) {
        std::puts("LibreOffice (soffice) is not installed: skipped.");
        return 77;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestSandbox sandbox;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDocxInLibreOffice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_docxinlibreoffice.moc"
