// Reading a document's plain text a paragraph at a time.

#include "formats/plaintextreading.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <functional>

// Each row of the first test fills a document a different way and requires the
// paragraph-by-paragraph reading to produce exactly what toPlainText produces; the second test
// checks the pacer's turns and what a refused turn leaves behind.
class TestPlainTextReading : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatToPlainTextGives_data();
    void readsWhatToPlainTextGives();
    void givesTurnsAndStops_data();
    void givesTurnsAndStops();
};

using Filling = std::function<void(QTextDocument *)>;
// Registering the std::function type is what lets QTest::addColumn and QFETCH carry a filling
// lambda as row data.
Q_DECLARE_METATYPE(Filling)

namespace {

Filling html(const QString &markup)
{
    // The markup is captured by value, so the filling still holds it when the test function runs
    // after the data function has returned.
    return [markup](QTextDocument *document) { document->setHtml(markup); };
}

} // namespace

void TestPlainTextReading::readsWhatToPlainTextGives_data()
{
    QTest::addColumn<Filling>("fill");
    QTest::newRow("empty") << Filling([](QTextDocument *) {});
    QTest::newRow("paragraphs, the last empty") << Filling([](QTextDocument *d) {
        // Text outside Latin-1, an empty paragraph in the middle, and a trailing newline that
        // leaves the last paragraph empty.
        d->setPlainText(QStringLiteral(u"\u0C95\u0CA8\u0CCD\u0CA8\u0CA1\n\nline\n"));
    });
    QTest::newRow("no-break spaces and line separators") << Filling([](QTextDocument *d) {
        // These characters are ones toPlainText rewrites, so the reader has to rewrite them the
        // same way rather than copy the raw block text.
        QTextCursor(d).insertText(QStringLiteral(u"a\u00A0b\u2028c\td\u00A0"));
    });
    // One cell holds a line break and another cell is empty, so cells with several lines and cells
    // with none both occur between ordinary paragraphs.
    QTest::newRow("table") << html(QStringLiteral("<p>before</p><table><tr><td>a</td><td>b<br>c</td></tr>"
                                                  "<tr><td></td><td>d</td></tr></table><p>after</p>"));
    QTest::newRow("nested table") << html(QStringLiteral("<table><tr><td>a<table><tr><td>x</td><td>y</td></tr>"
                                                         "</table>z</td><td>b</td></tr></table>"));
    QTest::newRow("table ends the document") << html(QStringLiteral("<p>p</p><table><tr><td>t</td></tr></table>"));
    QTest::newRow("lists") << html(QStringLiteral("<ul><li>one</li><li>two<ol><li>inner</li></ol></li></ul>"));
    QTest::newRow("image") << html(QStringLiteral("<p>x<img src=\"a.png\">y</p>"));
    // insertFrame leaves the cursor inside the new frame, so "in" and "in 2" become two blocks of
    // a child frame that follow "out".
    QTest::newRow("frame") << Filling([](QTextDocument *d) {
        QTextCursor cursor(d);
        cursor.insertText(QStringLiteral("out"));
        cursor.insertFrame(QTextFrameFormat());
        cursor.insertText(QStringLiteral("in"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("in 2"));
    });
}

void TestPlainTextReading::readsWhatToPlainTextGives()
{
    QFETCH(Filling, fill);
    QTextDocument document;
    fill(&document);
    PlainTextReading reading;
    // A default-constructed pacer has to let the reading finish, and a finished reading leaves no
    // error.
    QVERIFY(reading.read(&document, ParagraphPacer()));
    QCOMPARE(reading.text(), document.toPlainText());
    QCOMPARE(reading.errorString(), QString());
}

// The turns come while the paragraphs are read and say how far; a turn
// that answers false stops the reading.
void TestPlainTextReading::givesTurnsAndStops_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::newRow("to the end") << 0;
    QTest::newRow("stopped at the second turn") << 2;
}

void TestPlainTextReading::givesTurnsAndStops()
{
    QFETCH(int, stopAt);
    QTextDocument document;
    // With 100,000 paragraphs the reading needs several turns, and the test requires at least two
    // of them.
    document.setPlainText(QStringLiteral("line of text\n").repeated(100000));
    QList<int> done;
    // A turn that reports a total other than the block count answers false, so a wrong total makes
    // read fail. Turns are counted, and the turn whose count equals stopAt answers false. With
    // stopAt 0 no turn ever stops the reading, because the count is at least 1 once a turn is
    // recorded.
    const ParagraphPacer pacer([&](int paragraphs, int total) {
        if (total != document.blockCount())
            return false;
        done << paragraphs;
        return done.size() != stopAt;
    });
    PlainTextReading reading;
    QCOMPARE(reading.read(&document, pacer), stopAt == 0);
    QVERIFY(done.size() >= 2);
    // Only the first two counts are checked as rising; the last count must not exceed the block
    // count.
    QVERIFY(done.at(0) > 0 && done.at(1) > done.at(0) && done.last() <= document.blockCount());
    if (stopAt) {
        QCOMPARE(done.size(), stopAt);
        // A stopped reading keeps none of its partial text and gives a non-empty error.
        QCOMPARE(reading.text(), QString());
        QVERIFY(!reading.errorString().isEmpty());
    } else {
        QCOMPARE(reading.text(), document.toPlainText());
    }
}

QTEST_MAIN(TestPlainTextReading)
#include "tst_plaintextreading.moc"
