/*
 * Tests feed byte strings to an RtfTokenizer through a read-only QBuffer and compare each token,
 * written as a short string by describe, with an expected list. tokenize calls readNext while
 * hasNext holds, so the data-driven rows can cover words, numbers, hex escapes, control symbols,
 * \bin skipping and int clamping. Other tests check that input cut short throws a QString message,
 * that tokens crossing a buffer refill come out whole, and that a long text run arrives split into
 * bounded pieces. A tokenizer with no device yields one empty text token.
 */
#include "testmain.h"

#include "rtftokenizer_p.h"

#include <QBuffer>

namespace {

// Writes the current token as "{" or "}" for groups, "T:" plus the text, "H:" plus lower-case hex
// when a control word carries hex bytes, or else "W:" plus the word with "=value" when it has a
// parameter, so \li-720 gives "W:li=-720".
QString describe(const RtfTokenizer &tokenizer)
{
    switch (tokenizer.tokenType()) {
    case RtfTokenizer::StartGroupToken:
        return QStringLiteral("{");
    case RtfTokenizer::EndGroupToken:
        return QStringLiteral("}");
    case RtfTokenizer::TextToken:
        return QLatin1String("T:") + QString::fromLatin1(tokenizer.tokenText());
    case RtfTokenizer::ControlWordToken:
        // Hex is checked first because \'e9 comes back as a control word token with its hex bytes
        // set; toHex writes lower case, so "C9" reads "c9".
        if (!tokenizer.tokenHex().isEmpty())
            return QLatin1String("H:") + QString::fromLatin1(tokenizer.tokenHex().toHex());
        return QLatin1String("W:") + QString::fromLatin1(tokenizer.tokenText())
            + (tokenizer.tokenHasValue() ? QLatin1Char('=') + QString::number(tokenizer.tokenValue()) : QString());
    }
    return QString();
}

// Every token of the input, described.
QStringList tokenize(QByteArray input)
{
    // The buffer reads the local copy of input, which lives as long as the tokenizer that reads
    // from it.
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    RtfTokenizer tokenizer;
    tokenizer.setDevice(&buffer);
    QStringList tokens;
    // hasNext is checked before each readNext, so the loop stops at the end of input instead of
    // letting readNext reach end of file, which throws as endOfFile shows.
    while (tokenizer.hasNext()) {
        tokenizer.readNext();
        tokens << describe(tokenizer);
    }
    return tokens;
}

} // namespace

class TestRtfTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void endOfFile_data();
    void endOfFile();
    void refillsAcrossBuffers();
    void longRunComesInPieces();
    void noDevice();
};

void TestRtfTokenizer::tokens_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("space after a number is eaten") << QByteArray("\\b0 x}") << QStringList { "W:b=0", "T:x", "}" };
    QTest::newRow("backslash ends a word") << QByteArray("\\b\\i}") << QStringList { "W:b", "W:i", "}" };
    QTest::newRow("negative number") << QByteArray("\\li-720}") << QStringList { "W:li=-720", "}" };
    QTest::newRow("hex escape") << QByteArray("\\'e9}") << QStringList { "H:e9", "}" };
    QTest::newRow("upper-case hex") << QByteArray("\\'C9}") << QStringList { "H:c9", "}" };
    // Characters that are not hex digits after \' give a zero byte, not an error.
    QTest::newRow("not hex") << QByteArray("\\'zz}") << QStringList { "H:00", "}" };
    QTest::newRow("line break dropped from text")
        << QByteArray("ab\r\ncd}") << QStringList { "T:ab", "T:cd", "}" };
    // \bin3 and its delimiting space swallow the three bytes "{}a" without a token, so those
    // braces open and close no group.
    QTest::newRow("bin skips bytes")
        << QByteArray("\\bin3 {}a\\x}") << QStringList { "W:x", "}" };
    QTest::newRow("bins in a row") << QByteArray("\\bin1 a\\bin2 bc\\par}") << QStringList { "W:par", "}" };
    QTest::newRow("control symbols")
        << QByteArray("\\\\\\{\\}\\~\\-\\_\\|\\*}") << QStringList { "W:\\", "W:{", "W:}", "W:~", "W:-", "W:_", "W:|", "W:*", "}" };
    QTest::newRow("backslash before line feed") << QByteArray("\\\nx}") << QStringList { "W:\n", "T:x", "}" };
    QTest::newRow("groups and text")
        << QByteArray("{\\rtf1 Hello {\\b World}}")
        << QStringList { "{", "W:rtf=1", "T:Hello ", "{", "W:b", "T:World", "}", "}" };
    // Beyond an int a number stands for the largest of its sign, never for 0.
    QTest::newRow("number too large for an int")
        << QByteArray("\\u99999999999 }") << QStringList { "W:u=2147483647", "}" };
    // -99999999999 is below the int range and clamps to -2147483648.
    QTest::newRow("negative number too large for an int")
        << QByteArray("\\li-99999999999 }") << QStringList { "W:li=-2147483648", "}" };
    QTest::newRow("smallest int")
        << QByteArray("\\f-2147483648 }") << QStringList { "W:f=-2147483648", "}" };
    QTest::newRow("largest int")
        << QByteArray("\\outlinelevel2147483647 }") << QStringList { "W:outlinelevel=2147483647", "}" };
    // The lone dash is consumed: the word gets no value and "x" starts a text run.
    QTest::newRow("dash without digits") << QByteArray("\\li-x}") << QStringList { "W:li", "T:x", "}" };
}

void TestRtfTokenizer::tokens()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    QCOMPARE(tokenize(input), expected);
}

void TestRtfTokenizer::endOfFile_data()
{
    QTest::addColumn<QByteArray>("input");

    // Each row ends before a first whole token: \par still needs a delimiter, and \bin10 asks for
    // ten bytes where only three remain.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("word without delimiter") << QByteArray("\\par");
    QTest::newRow("text run") << QByteArray("abc");
    QTest::newRow("half a hex escape") << QByteArray("\\'e");
    QTest::newRow("bin past the end") << QByteArray("\\bin10 abc");
    QTest::newRow("line breaks only") << QByteArray("\r\n\r\n");
}

void TestRtfTokenizer::endOfFile()
{
    QFETCH(QByteArray, input);

    QBuffer buffer(&input);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RtfTokenizer tokenizer;
    tokenizer.setDevice(&buffer);
    QString message;
    try {
        // readNext runs without a hasNext check, so it meets the end of input mid-token and throws
        // a QString.
        tokenizer.readNext();
    } catch (const QString &thrown) {
        message = thrown;
    }
    QCOMPARE(message, QStringLiteral("Unexpectedly reached end of file."));
}

void TestRtfTokenizer::refillsAcrossBuffers()
{
    // Tokens that straddle the 8192-byte buffer edge come out whole.
    const QByteArray input = QByteArray(8190, 'a') + "\\emdash x" + QByteArray(8200, 'b') + "}";
    // The space after \emdash is its delimiter and is dropped, so the next text run starts at "x".
    QCOMPARE(tokenize(input), QStringList({ "T:" + QString(8190, 'a'), "W:emdash", "T:x" + QString(8200, 'b'), "}" }));
}

void TestRtfTokenizer::longRunComesInPieces()
{
    // A reader holds no run of megabytes whole: it gets the run in pieces
    // of some kilobytes, which together are the run.
    const QByteArray run = QByteArray("ab c").repeated(250000);
    const QStringList tokens = tokenize(run + "\\par}");
    QCOMPARE(tokens.mid(tokens.size() - 2), QStringList({ "W:par", "}" }));
    QString joined;
    for (const QString &token : tokens.mid(0, tokens.size() - 2)) {
        QVERIFY(token.startsWith(QLatin1String("T:")));
        // After the two-character "T:" prefix each piece holds at most 65536 characters, and a
        // failure prints the token's size.
        QVERIFY2(token.size() - 2 <= 65536, qPrintable(QString::number(token.size())));
        joined += token.mid(2);
    }
    // The joined pieces must give back the run exactly, so no byte is lost or doubled where a
    // piece ends.
    QCOMPARE(joined, QString::fromLatin1(run));
}

void TestRtfTokenizer::noDevice()
{
    RtfTokenizer tokenizer;
    // Without a device hasNext is false, and readNext does not throw.
    QVERIFY(!tokenizer.hasNext());
    tokenizer.readNext();
    QCOMPARE(tokenizer.tokenType(), RtfTokenizer::TextToken);
    QVERIFY(tokenizer.tokenText().isEmpty());
}

YAVO_TEST_GUILESS_MAIN(TestRtfTokenizer)
#include "tst_rtftokenizer.moc"
