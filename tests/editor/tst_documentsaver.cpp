// The format a document is saved in, by its file name.

#include "editor/documentsaver.h"

#include <QtTest>

Q_DECLARE_METATYPE(DocumentSaver::Format)

class TestDocumentSaver : public QObject
{
    Q_OBJECT

private slots:
    void formatFollowsTheSuffix_data();
    void formatFollowsTheSuffix();
};

// The suffix of the file's own name decides, whatever its case; what
// names no format the saver writes is plain text.
void TestDocumentSaver::formatFollowsTheSuffix_data()
{
    using Format = DocumentSaver::Format;
    QTest::addColumn<QString>("name");
    QTest::addColumn<Format>("format");

    for (const char *name : {"/docs/notes.ODT", "notes.Odf"})
        QTest::newRow(name) << name << Format::OpenDocument;
    for (const char *name : {"letter.NUDI", "letter.rtf"})
        QTest::newRow(name) << name << Format::Rtf;
    for (const char *name : {"a.DOCX", "macros.docm", "letter.DOTX", "form.dotm"})
        QTest::newRow(name) << name << Format::Docx;
    for (const char *name : {"page.HTM", "page.html"})
        QTest::newRow(name) << name << Format::Html;
    for (const char *name : {"a.txt", "a.csv", "report", "page.html.txt", "/docs/folder.odt/report", "page.xhtml",
                             "a.doc", "untitled-1"})
        QTest::newRow(name) << name << Format::PlainText;
}

void TestDocumentSaver::formatFollowsTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(DocumentSaver::Format, format);
    QCOMPARE(int(DocumentSaver::formatOf(name)), int(format));
}

QTEST_GUILESS_MAIN(TestDocumentSaver)
#include "tst_documentsaver.moc"
