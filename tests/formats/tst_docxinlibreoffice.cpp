// What the DOCX writer makes, opened by another office program: LibreOffice,
// run headless to convert the file to ODT. Its tables are there with their
// cells, spans and nesting, and its pictures with every pixel, at the size
// the document showed them. Skipped (CTest's skip code) where LibreOffice is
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
#include <QXmlStreamReader>
#include <QtTest>

#include <cstdio>

using namespace DocumentPictures;
using namespace OfficeTest;

namespace {

QString officeProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// A length of ODF ("0.5in", "1.27cm", "36pt") in inches; -1 for another unit.
double inches(const QString &length)
{
    const struct
    {
        const char *unit;
        double perInch;
    } units[] = {{"in", 1}, {"cm", 2.54}, {"mm", 25.4}, {"pt", 72}};
    for (const auto &unit : units) {
        if (length.endsWith(QLatin1String(unit.unit)))
            return length.chopped(2).toDouble() / unit.perInch;
    }
    return -1;
}

struct Frame
{
    double width = 0;
    double height = 0;
    QString picture;
};

// The frames of pictures in an ODT package's content, in the order of the
// text.
QVector<Frame> pictureFrames(const QByteArray &package)
{
    QVector<Frame> frames;
    QXmlStreamReader xml(entry(package, QStringLiteral("content.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.qualifiedName() == QLatin1String("draw:frame"))
            frames.append({inches(attributes.value(QLatin1String("svg:width")).toString()),
                           inches(attributes.value(QLatin1String("svg:height")).toString()), QString()});
        else if (xml.qualifiedName() == QLatin1String("draw:image") && !frames.isEmpty())
            frames.last().picture = attributes.value(QLatin1String("xlink:href")).toString();
    }
    return frames;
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

    // The tables as the program shows them, read back from its own file;
    // the ODT reader leaves its pictures out, which are looked at below.
    QTextDocument shown;
    QCOMPARE(read<OdtReader>(package, &shown), QString());
    QCOMPARE(tableShapes(&shown),
             tableShapes(&original).replaceInStrings(QString(QChar::ObjectReplacementCharacter), QString()));

    const QVector<Frame> frames = pictureFrames(package);
    QCOMPARE(frames.size(), 2);
    const struct
    {
        QImage picture;
        QSizeF pixels;
    } expected[] = {{wide, QSizeF(96, 40)}, {small, QSizeF(6, 6)}};
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(QImage::fromData(entry(package, frames.at(i).picture)).convertToFormat(QImage::Format_ARGB32),
                 expected[i].picture);
        QVERIFY2(qAbs(frames.at(i).width - expected[i].pixels.width() / 96) < 0.01, qPrintable(QString::number(frames.at(i).width)));
        QVERIFY2(qAbs(frames.at(i).height - expected[i].pixels.height() / 96) < 0.01,
                 qPrintable(QString::number(frames.at(i).height)));
    }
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
