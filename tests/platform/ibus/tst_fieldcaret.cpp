// The place of a word in a field, from the field's reports in the orders
// real applications send them (in the trace, every number is a caret
// report: the caret's x on the screen).

#include "platform/ibus/fieldcaret.h"

#include "testmain.h"

using Platform::FieldCaret;

namespace {

// Plays a trace of words: "focus" (the engine asks for the field's text),
// "plainfocus" (it does not), "key", "commit", "preedit" (one is shown),
// "nopreedit", "reset", "text" (a text report), and numbers (caret
// reports).
bool play(FieldCaret &caret, const QString &trace)
{
    const QStringList events = trace.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &event : events) {
        bool isNumber = false;
        const int x = event.toInt(&isNumber);
        if (isNumber)
            caret.caretReported(QRect(x, 100, 1, 20));
        else if (event == QLatin1String("focus") || event == QLatin1String("plainfocus"))
            caret.focusIn(event == QLatin1String("focus"));
        else if (event == QLatin1String("key"))
            caret.keyArrived();
        else if (event == QLatin1String("commit"))
            caret.committed();
        else if (event == QLatin1String("preedit") || event == QLatin1String("nopreedit"))
            caret.setPreeditShown(event == QLatin1String("preedit"));
        else if (event == QLatin1String("reset"))
            caret.reset();
        else if (event == QLatin1String("text"))
            caret.textReported();
        else
            return false;
    }
    return true;
}

} // namespace

class TestFieldCaret : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeOfTheWord_data();
    void placeOfTheWord();
};

void TestFieldCaret::placeOfTheWord_data()
{
    QTest::addColumn<QString>("trace");
    QTest::addColumn<int>("place");

    // The daemon reports the caret after the focus; the field's answer to
    // the question for its text comes after the first key's pre-edit went
    // out, before the caret report of that pre-edit.
    QTest::newRow("typed at a pace")
        << "focus 9 key preedit text 20 key 17 key nopreedit commit 9 text 20 key preedit 31 key 28" << 20;
    // A word typed back, finished and the next one begun before the field
    // took any of it: it reports the caret after the word typed back, after
    // each pre-edit and after the one cleared before the second commit.
    QTest::newRow("next word begun before any report")
        << "focus 9 key commit preedit key key nopreedit commit key preedit text text 26 39 36 26 text 39 50 46" << 39;
    QTest::newRow("the same, the field's answer passed over as a repeat")
        << "focus 9 key commit preedit key key nopreedit commit key preedit text 26 39 36 26 text 39 50 46" << 39;
    QTest::newRow("the field commits the pre-edit itself, its reset lost")
        << "focus 9 key preedit text 20 key 17 key 28 key 26 text" << 9;
    QTest::newRow("a word at once after the first commit, the field's answer passed over")
        << "focus 9 key preedit key key nopreedit commit key preedit 21 17 9 text 20 31" << 20;
    QTest::newRow("a click with no pre-edit shown")
        << "focus 9 key preedit text 20 key nopreedit commit text 26 reset text 12 key preedit 23" << 12;
    QTest::newRow("a change that leaves the caret where it was")
        << "focus 9 key commit text 26 key text key preedit 37" << 26;
    QTest::newRow("a field that does not report its text")
        << "plainfocus 9 key preedit 20 key nopreedit commit 9 20 key preedit 31" << 20;
}

void TestFieldCaret::placeOfTheWord()
{
    QFETCH(QString, trace);
    QFETCH(int, place);

    FieldCaret caret;
    QVERIFY(play(caret, trace));
    QCOMPARE(caret.place(), QRect(place, 100, 1, 20));
}

YAVO_TEST_GUILESS_MAIN(TestFieldCaret)
#include "tst_fieldcaret.moc"
