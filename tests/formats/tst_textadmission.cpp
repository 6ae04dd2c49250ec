/*
 * Checks TextAdmission, which decides how much incoming text, a pasted document, a typed key or a
 * format change can go in at a cursor and still fit DocumentCapacity. The limits tested are
 * paragraph length, paragraph count, laid-out height, and 32 marks per character. Each case builds
 * a QTextDocument, places a cursor with cursorIn, and asks TextAdmission what it admits and why.
 * Some cases then insert the result and confirm with DocumentCapacity::firstExcess that the
 * document still fits. A reason is expected exactly when something was cut, replaced otherwise
 * than by cleaning, or refused.
 */
#include "testmain.h"

#include "formats/documentcapacity.h"
#include "formats/storabletext.h"
#include "formats/textadmission.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The longest paragraph allowed; rows are sized around it so that only a few more characters fit.
constexpr int Longest = DocumentCapacity::MaxParagraphLength;
// The paragraph count a document is expected to end up with after taking all it is allowed.
constexpr int MostParagraphs = 500000;

// A cursor at `start`, selecting up to `end` when that lies further.
QTextCursor cursorIn(QTextDocument *document, int start, int end = -1)
{
    // With end at its default of -1, which is never past start, the cursor has no selection.
    QTextCursor cursor(document);
    cursor.setPosition(start);
    if (end > start)
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

class TestTextAdmission : public QObject
{
    Q_OBJECT

private slots:
    void textIsCutWhereItStopsFitting_data();
    void textIsCutWhereItStopsFitting();
    void textAdmittedIsWhatTheDocumentHolds_data();
    void textAdmittedIsWhatTheDocumentHolds();
    void tallTextIsCutAtTheHeight();
    void importedDocumentIsCutBeforeItsFirstExcess();
    void keysAreTypedWhileTheyFit_data();
    void keysAreTypedWhileTheyFit();
    void marksAreTypedWhileTheyFit_data();
    void marksAreTypedWhileTheyFit();
    void formatMayNotMakeTheTextTooTall();
};

void TestTextAdmission::textIsCutWhereItStopsFitting_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("admitted");

    // full leaves 6 characters of room in its paragraph; each row built on it is traced from that
    // 6.
    const QString full = QString(Longest - 6, QLatin1Char('k'));
    QTest::newRow("fits") << "ab" << 1 << -1 << "x\ny" << "x\ny";
    QTest::newRow("a line joins the text before the cursor")
        << full << int(full.size()) << -1 << "abcdefgh" << "abcdef";
    QTest::newRow("the last line joins the text after the cursor")
        << QStringLiteral("a") + full << 1 << -1 << "xyz\n" + QString(10, QLatin1Char('m'))
        << "xyz\n" + QString(6, QLatin1Char('m'));
    // The middle line is too long even alone, so the text is cut inside it. Cut there, it becomes
    // the last line and joins full after the cursor, so 6 m characters remain.
    QTest::newRow("a middle line stands alone")
        << full << 0 << -1 << "a\n" + QString(Longest + 1, QLatin1Char('m')) + "\nb"
        << "a\n" + QString(Longest - full.size(), QLatin1Char('m'));
    // The selected 10 characters are removed by the insertion, which frees exactly the room for
    // the 10 incoming ones.
    QTest::newRow("the selection goes") << QString(Longest, QLatin1Char('k')) << 10 << 20 << "0123456789"
                                        << "0123456789";
    // One character of room cannot hold a surrogate pair, and half a pair is never admitted, so
    // nothing is.
    QTest::newRow("a pair of surrogates stays whole")
        << QString(Longest - 1, QLatin1Char('k')) << 0 << -1 << QStringLiteral("\U0001F600") << "";
    // CR LF and a lone CR each count as one break and pass through unchanged.
    QTest::newRow("CR LF is one break") << "" << 0 << -1 << "a\r\nb\rc" << "a\r\nb\rc";
    // U+FFFE is replaced, not cut. Because the reason check compares against
    // StorableText::cleaned, a replacement alone needs no reason.
    QTest::newRow("what cannot be stored is replaced") << "" << 0 << -1 << QStringLiteral("a\uFFFEb")
                                                       << QStringLiteral("a\uFFFDb");
    // A character carries at most 32 marks, whichever side they came from.
    const auto marks = [](int count) { return QString(count, QChar(0x0301)); };
    // 30 marks before the cursor plus 2 incoming reach 32, so 3 of the 5 are cut.
    QTest::newRow("marks go on with the run before the cursor") << "a" + marks(30) << 31 << -1 << marks(5) << marks(2);
    QTest::newRow("marks go on with the run after the cursor") << "a" + marks(30) << 1 << -1 << marks(5) << marks(2);
    // Cursor at 11 splits 20 marks into 10 and 10. Both halves count, so 20 + 12 = 32 and 3 of the
    // 15 are cut.
    QTest::newRow("marks between two halves of a run") << "a" + marks(20) << 11 << -1 << marks(15) << marks(12);
    // b and its 5 marks stand alone. The 5 marks of c join the 30 after the cursor, so only 2 of
    // them fit.
    QTest::newRow("marks of a letter of the text end in the run after it")
        << "a" + marks(30) << 1 << -1 << "b" + marks(5) + "c" + marks(5) << "b" + marks(5) + "c" + marks(2);
    // A new letter starts a fresh run, so b carries a full 32 marks after a's full run.
    QTest::newRow("a letter starts a run of its own") << "a" + marks(32) << 33 << -1 << "b" + marks(32)
                                                      << "b" + marks(32);
    // The joiner brings the run to 32, so the non-joiner after it is cut.
    QTest::newRow("joiners count as marks") << "a" + marks(31) << 32 << -1 << QStringLiteral("\u200D\u200C")
                                            << QStringLiteral("\u200D");
}

void TestTextAdmission::textIsCutWhereItStopsFitting()
{
    QFETCH(QString, document);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, incoming);
    QFETCH(QString, admitted);

    QTextDocument target;
    target.setPlainText(document);
    QString reason;
    QCOMPARE(TextAdmission(cursorIn(&target, start, end), DocumentCapacity::MaxHeight).admitText(incoming, &reason),
             admitted);
    // The reason is empty exactly when only cleaning changed the text.
    QCOMPARE(reason.isEmpty(), admitted == StorableText::cleaned(incoming));
}

// Inserted, what was admitted leaves a document within its capacity, and
// as many paragraphs as it may hold.
void TestTextAdmission::textAdmittedIsWhatTheDocumentHolds_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("paragraphs");

    QTest::newRow("into an empty document") << "" << 0 << -1 << MostParagraphs;
    QTest::newRow("into a line of three") << "a\nb\nc" << 2 << -1 << MostParagraphs;
    QTest::newRow("over lines selected") << "a\nb\nc" << 0 << 3 << MostParagraphs;
    QTest::newRow("after a last line break") << "a\nb\n" << 4 << -1 << MostParagraphs;
}

// Offers one more ka line than the paragraph count allows, inserts what is admitted, and requires
// firstExcess to find no excess. The block count may differ from MostParagraphs by one, to allow
// for the paragraphs already around the cursor.
void TestTextAdmission::textAdmittedIsWhatTheDocumentHolds()
{
    QFETCH(QString, document);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, paragraphs);

    QTextDocument target;
    target.setPlainText(document);
    QTextCursor cursor = cursorIn(&target, start, end);
    QString reason;
    const QString admitted = TextAdmission(cursor, DocumentCapacity::MaxHeight)
                                     .admitText(QStringLiteral("ka\n").repeated(MostParagraphs + 1), &reason);
    // The reason must contain the "at most" wording of the limit messages.
    QVERIFY2(reason.contains(QLatin1String("at most")), qPrintable(reason));
    cursor.insertText(admitted);
    QString excess;
    QCOMPARE(DocumentCapacity::firstExcess(&target, &excess), -1);
    QVERIFY(qAbs(target.blockCount() - paragraphs) <= 1);
}

// Text in a large font reaches the height the layout reaches before the
// paragraphs a document may have.
void TestTextAdmission::tallTextIsCutAtTheHeight()
{
    // 200000 lines at 72 pt reach MaxHeightForQtLayout long before the paragraph count is reached.
    QTextDocument target;
    QTextCharFormat large;
    large.setFontPointSize(72);
    QTextCursor cursor(&target);
    cursor.setCharFormat(large);
    QString reason;
    const QString admitted = TextAdmission(cursor, DocumentCapacity::MaxHeightForQtLayout)
                                     .admitText(QStringLiteral("x\n").repeated(200000), &reason);
    // The reason must speak of pixels, showing that the cut came from the height.
    QVERIFY2(reason.contains(QLatin1String("pixels")), qPrintable(reason));
    // Each offered line is two characters, so this shows that some lines were cut.
    QVERIFY(admitted.size() < 2 * 200000);
    cursor.insertText(admitted);
    QString excess;
    QCOMPARE(DocumentCapacity::firstExcess(&target, &excess, DocumentCapacity::MaxHeightForQtLayout), -1);
    // Not much less than it might have taken.
    cursor.insertText(QStringLiteral("\nx").repeated(64));
    QVERIFY(DocumentCapacity::firstExcess(&target, &excess, DocumentCapacity::MaxHeightForQtLayout) >= 0);
}

void TestTextAdmission::importedDocumentIsCutBeforeItsFirstExcess()
{
    QTextDocument target;
    // The target paragraph has 4 characters of room, with the cursor at its end.
    target.setPlainText(QString(Longest - 4, QLatin1Char('k')));
    QTextDocument incoming;
    incoming.setPlainText(QStringLiteral("abc\nd\n") + QString(Longest + 1, QLatin1Char('e')) + "\nf");
    QString reason;
    QTextCursor end(&target);
    end.movePosition(QTextCursor::End);
    // abc joins the target and fits in the 4, and d fits. The third line is longer than Longest
    // even alone, so admitDocument refuses.
    QVERIFY(!TextAdmission(end, DocumentCapacity::MaxHeight).admitDocument(&incoming, &reason));
    // The user is told the paragraph's length and the most there may be.
    QCOMPARE(reason, QStringLiteral("It has a paragraph of %1 characters; the editor shows paragraphs of at most %2.")
                             .arg(QLocale().toString(Longest + 1), QLocale().toString(Longest)));
    // The incoming document is cut in place to the paragraphs before its first excess.
    QCOMPARE(incoming.toPlainText(), QStringLiteral("abc\nd"));

    // The first paragraph joins what stands before the cursor.
    QTextDocument tooLong;
    tooLong.setPlainText(QStringLiteral("abcde\nf"));
    // abcde needs 5 characters where 4 remain, so the very first paragraph is the excess and
    // nothing is kept.
    QVERIFY(!TextAdmission(end, DocumentCapacity::MaxHeight).admitDocument(&tooLong, &reason));
    QCOMPARE(tooLong.toPlainText(), QString());
}

void TestTextAdmission::keysAreTypedWhileTheyFit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("typed");

    // TypingRoom keeps a margin below Longest. At Longest - room - 1 a letter is typed, while at
    // Longest - room and at Longest it is refused. A paragraph break is accepted even at Longest,
    // since it starts a new paragraph.
    const int room = TextAdmission::TypingRoom;
    QTest::newRow("a letter with room for a word") << Longest - room - 1 << "a" << true;
    QTest::newRow("a letter into the room of a word") << Longest - room << "a" << false;
    QTest::newRow("a letter into the longest paragraph") << Longest << "a" << false;
    QTest::newRow("a paragraph break out of it") << Longest << "\r" << true;
}

void TestTextAdmission::keysAreTypedWhileTheyFit()
{
    QFETCH(int, length);
    QFETCH(QString, key);
    QFETCH(bool, typed);

    QTextDocument target;
    target.setPlainText(QString(length, QLatin1Char('k')));
    QTextCursor end(&target);
    end.movePosition(QTextCursor::End);
    QString reason;
    QCOMPARE(TextAdmission(end, DocumentCapacity::MaxHeight).admitsTyped(key, &reason), typed);
    QCOMPARE(reason.isEmpty(), typed);
}

void TestTextAdmission::marksAreTypedWhileTheyFit_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("typed");

    // sign is a mark attaching to the letter U+0C95. full is that letter with 32 signs, the most
    // one character carries.
    const QString sign = QStringLiteral("\u0CBF");
    const QString full = QStringLiteral("\u0C95") + sign.repeated(32);
    // Before, inside or after the full run, another mark would join that run, so it is refused.
    QTest::newRow("a mark after a full run") << full << 33 << sign << false;
    QTest::newRow("a mark inside a full run") << full << 10 << sign << false;
    QTest::newRow("a mark before a full run") << full << 1 << sign << false;
    // A letter starts a run of its own, so it is typed.
    QTest::newRow("a letter after a full run") << full << 33 << "a" << true;
    // full.left(32) is the letter with 31 marks, so one more mark fits.
    QTest::newRow("a mark after a run with room") << full.left(32) << 32 << sign << true;
    // Position 34 is the start of the next paragraph, whose run is empty, so the mark is typed.
    QTest::newRow("a mark after a full run of another paragraph") << full + "\n" << 34 << sign << true;
}

void TestTextAdmission::marksAreTypedWhileTheyFit()
{
    QFETCH(QString, document);
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(bool, typed);

    QTextDocument target;
    target.setPlainText(document);
    QString reason;
    QCOMPARE(TextAdmission(cursorIn(&target, position), DocumentCapacity::MaxHeight).admitsTyped(key, &reason), typed);
    QCOMPARE(reason.isEmpty(), typed);
}

void TestTextAdmission::formatMayNotMakeTheTextTooTall()
{
    QTextDocument target;
    target.setPlainText(QStringLiteral("x\n").repeated(100000));
    QTextCursor all(&target);
    all.select(QTextCursor::Document);
    QTextCharFormat large;
    large.setFontPointSize(72);
    QString reason;
    // 100000 lines at 72 pt would exceed the layout height, so the format is refused.
    QVERIFY(!TextAdmission::admitsFormat(all, large, DocumentCapacity::MaxHeightForQtLayout, &reason));
    QVERIFY2(reason.contains(QLatin1String("too tall")), qPrintable(reason));
    // Nothing was changed to find it out: no character took the size.
    for (QTextBlock block = target.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            QVERIFY(it.fragment().charFormat().fontPointSize() != 72);
    }
    // On part of the text it fits, and is then what the layout finds.
    QTextCursor part(&target);
    part.setPosition(0);
    // 2000 positions cover the first 1000 lines of x and a break.
    part.setPosition(2 * 1000, QTextCursor::KeepAnchor);
    QVERIFY(TextAdmission::admitsFormat(part, large, DocumentCapacity::MaxHeightForQtLayout, &reason));
    // minimumHeight, given the pending range and format, predicts the height before the format is
    // applied; once it is applied, the layout must give that same value.
    const qreal predicted = DocumentCapacity::minimumHeight(&target, nullptr, {part.selectionStart(), part.selectionEnd(), large});
    part.mergeCharFormat(large);
    QCOMPARE(DocumentCapacity::minimumHeight(&target), predicted);
    // Already that tall, it may change in what makes it no taller.
    all.mergeCharFormat(large);
    QVERIFY(TextAdmission::admitsFormat(all, large, DocumentCapacity::MaxHeightForQtLayout, &reason));
}

YAVO_TEST_MAIN(TestTextAdmission)
#include "tst_textadmission.moc"
