#include "platform/filenamecodec.h"

#include "testmain.h"

#include <QTextDecoder>
#include <QTextEncoder>

// A file name is bytes: whatever they are, decoded and encoded again they
// are the same bytes, and those that are UTF-8 read as their characters.
class TestFileNameCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bytesComeBack_data();
    void bytesComeBack();
    void halfAPairHasNoBytes();

private:
    Platform::FileNameCodec *m_codec = nullptr;
};

void TestFileNameCodec::initTestCase()
{
    // Qt owns every codec made.
    m_codec = new Platform::FileNameCodec;
}

void TestFileNameCodec::bytesComeBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const auto escaped = [](uint byte) { return QString(QChar(0xDC00 + byte)); };
    QTest::newRow("ASCII") << QByteArray("notes.txt") << QStringLiteral("notes.txt");
    QTest::newRow("Kannada and an emoji") << QByteArray("\xE0\xB2\x95 \xF0\x9F\x98\x80.txt")
                                          << QStringLiteral(u"\u0C95 \U0001F600.txt");
    QTest::newRow("Latin-1") << QByteArray("caf\xE9.txt") << "caf" + escaped(0xE9) + ".txt";
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << "a" + escaped(0xC0) + escaped(0xAF) + "b";
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xA0\x80") << escaped(0xED) + escaped(0xA0) + escaped(0x80);
    QTest::newRow("beyond the last code point") << QByteArray("\xF4\x90\x80\x80")
                                                << escaped(0xF4) + escaped(0x90) + escaped(0x80) + escaped(0x80);
    QTest::newRow("a character cut off") << QByteArray("x\xE0\xB2") << "x" + escaped(0xE0) + escaped(0xB2);
    QTest::newRow("a lead byte before a letter") << QByteArray("\xE0" "a\xE0\xB2\x95")
                                                 << escaped(0xE0) + QStringLiteral(u"a\u0C95");
    QTest::newRow("the bytes that stand for themselves")
        << QByteArray("\xED\xB2\xA9") << escaped(0xED) + escaped(0xB2) + escaped(0xA9);
}

void TestFileNameCodec::bytesComeBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(m_codec->toUnicode(bytes), text);
    QCOMPARE(m_codec->fromUnicode(text), bytes);
    // Fed a byte at a time, as a stream decodes, and encoded a unit at a
    // time, the same.
    const std::unique_ptr<QTextDecoder> decoder(m_codec->makeDecoder());
    QString decoded;
    for (char byte : bytes)
        decoded += decoder->toUnicode(&byte, 1);
    const std::unique_ptr<QTextEncoder> encoder(m_codec->makeEncoder());
    QByteArray encoded;
    for (QChar unit : text)
        encoded += encoder->fromUnicode(&unit, 1);
    QCOMPARE(encoded, bytes);
    // A decoder holds back the start of a character until it ends.
    if (!bytes.endsWith("\xE0\xB2"))
        QCOMPARE(decoded, text);
}

void TestFileNameCodec::halfAPairHasNoBytes()
{
    QTextCodec::ConverterState state;
    const QString name = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00);
    QCOMPARE(m_codec->fromUnicode(name.constData(), name.size(), &state), QByteArray("a?b?"));
    QCOMPARE(state.invalidChars, 2);
    QVERIFY(m_codec->toUnicode(m_codec->fromUnicode(name)) != name);
}

YAVO_TEST_GUILESS_MAIN(TestFileNameCodec)
#include "tst_filenamecodec.moc"
