/*
 * Drives the WiktionaryOnline dialog against a LoopbackHttpServer that answers for a made-up site,
 * and checks what the dialog fetches, shows and records. Window builds the dialog, serves a page
 * for each word and finds the child widgets by object name. Its lookUp and click helpers act as a
 * user would, then block in settled() until any fetch in flight ends. Each test compares the
 * browser text, the field, the Back and Forward buttons and the requests the server saw, so fetch
 * counts show when a step reloads a page and when it fetches nothing.
 */
#include "editor/mediawiki.h"
#include "editor/wiktionaryonline.h"
#include "editor/wiktionarysite.h"
#include "loopbackhttpserver.h"
#include "testmain.h"
#include "utils/utils.h"
#include "widgets/unicodelineedit.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QProgressBar>
#include <QTextBrowser>
#include <QToolButton>

namespace {

using Response = LoopbackHttpServer::Response;

// Editions are fetched from a host made of the language code and this host: language 0 asks
// kn.wiktionary.test, as the request line in showsThePageOfTheWordTyped shows.
const WiktionarySite loopbackSite(QStringLiteral("http"), QStringLiteral("wiktionary.test"));

// Each served page wraps this text in one paragraph, so the browser's plain text for a word's page
// is exactly this string.
QString pageText(const QString &word)
{
    return QStringLiteral("page of %1").arg(word);
}

// The dialog over a loopback edition that has a page for every word used.
struct Window
{
    explicit Window(int language = 0)
        : dialog(new WiktionaryOnline)
    {
        // The fragment form is served as a path of its own because a followed link keeps its
        // fragment as part of the word, and that word is then fetched.
        const QStringList words = {"a", "b", "c", "d", "e", "ಪದ", "ಪದ#Kannada"};
        for (const QString &word : words) {
            server.serve(QStringLiteral("/wiki/") + word,
                         Response{200, {}, QStringLiteral("<p>%1</p>").arg(pageText(word)).toUtf8(), false});
        }
        dialog->setSite(loopbackSite);
        dialog->setLanguage(language, 0);
        // findChild gives null for a name it does not find, and the first check of
        // showsThePageOfTheWordTyped then fails.
        field = dialog->findChild<UnicodeLineEdit *>(QStringLiteral("plainTextEdit"));
        browser = dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
        busy = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        back = dialog->findChild<QToolButton *>(QStringLiteral("backwardButton"));
        forward = dialog->findChild<QToolButton *>(QStringLiteral("forwardButton"));
        search = dialog->findChild<QToolButton *>(QStringLiteral("toolButton"));
    }
    // The destructor deletes the dialog while the server member still exists; if closing already
    // destroyed the dialog, the QPointer is null and the delete does nothing.
    ~Window() { delete dialog; }

    // Waits for the page being fetched, if any.
    bool settled()
    {
        // The spy exists before the wait so the finished signal is caught. A hidden progress bar
        // means no fetch is pending and the call returns at once; a shown one waits up to five
        // seconds and fails on timeout.
        QSignalSpy answered(dialog->findChild<MediaWiki *>(), QOverload<bool>::of(&MediaWiki::finished));
        return busy->isHidden() || answered.wait(5000);
    }

    // Types the word into the field and presses Return.
    bool lookUp(const QString &word)
    {
        field->setPlainText(word);
        QTest::keyClick(field, Qt::Key_Return);
        return settled();
    }

    bool click(QToolButton *button)
    {
        // A disabled button is refused rather than clicked, so a step the history should not allow
        // fails its QVERIFY instead of passing silently.
        if (!button->isEnabled())
            return false;
        button->click();
        return settled();
    }

    LoopbackHttpServer server;
    // A QPointer, so closingDestroysTheWindow can see the dialog delete itself.
    QPointer<WiktionaryOnline> dialog;
    UnicodeLineEdit *field = nullptr;
    QTextBrowser *browser = nullptr;
    QProgressBar *busy = nullptr;
    QToolButton *back = nullptr;
    QToolButton *forward = nullptr;
    QToolButton *search = nullptr;
};

} // namespace

class TestWiktionaryOnline : public QObject
{
    Q_OBJECT

private slots:
    void showsThePageOfTheWordTyped();
    void showsAllOfAPage();
    void walksTheHistory_data();
    void walksTheHistory();
    void followsLinksWithinTheEdition_data();
    void followsLinksWithinTheEdition();
    void englishLooksNothingUp();
    void closingDestroysTheWindow();
};

void TestWiktionaryOnline::showsThePageOfTheWordTyped()
{
    Window w;
    QVERIFY(w.field && w.browser && w.busy && w.back && w.forward && w.search);
    QVERIFY(w.busy->isHidden());
    QVERIFY(!w.back->isEnabled() && !w.forward->isEnabled());
    QCOMPARE(w.browser->font().family(), Utils::defaultFontFamily(0));

    w.field->setPlainText(QStringLiteral("ಪದ"));
    w.search->click();
    // The progress bar shows as soon as the search starts, before any answer arrives.
    QVERIFY(!w.busy->isHidden());
    QVERIFY(w.settled());
    QCOMPARE(w.browser->toPlainText(), pageText(QStringLiteral("ಪದ")));
    // The word goes out as percent-encoded UTF-8 with action=render, in the full URL of the kn
    // edition.
    QCOMPARE(w.server.requestLines(),
             QList<QByteArray>{"GET http://kn.wiktionary.test/wiki/%E0%B2%AA%E0%B2%A6?action=render HTTP/1.1"});
    QVERIFY(w.back->isEnabled());

    // A word the edition does not have leaves an empty page.
    QVERIFY(w.lookUp(QStringLiteral("zz")));
    // zz has no page on the server, so the browser ends empty; the request still counts toward the
    // two checked below.
    QCOMPARE(w.browser->toPlainText(), QString());

    // Return in an empty field fetches nothing.
    QVERIFY(w.lookUp(QString()));
    QCOMPARE(w.server.requests().size(), 2);
}

// A page is read as an HTML file is: the text after a link in its body
// (as an edition writes for a style sheet it has given before) stays.
void TestWiktionaryOnline::showsAllOfAPage()
{
    Window w;
    w.server.serve(QStringLiteral("/wiki/f"),
                   Response{200, {},
                            "<p>page of f</p><link rel=\"mw-deduplicated-inline-style\" href=\"mw-data:TemplateStyles:r1\">"
                            "<p>meaning</p>",
                            false});
    QVERIFY(w.lookUp(QStringLiteral("f")));
    QCOMPARE(w.browser->toPlainText(), QStringLiteral("page of f\nmeaning"));
}

void TestWiktionaryOnline::walksTheHistory_data()
{
    // Steps: a word is looked up as typed, "<" is Back and ">" Forward.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("forwardEnabled");
    // Counts every request the server saw, including lookups that are not recorded and pages
    // reloaded by Back or Forward.
    QTest::addColumn<int>("fetches");

    QTest::newRow("one word") << "a" << "a" << true << false << 1;
    QTest::newRow("back to the one before") << "a b c <" << "b" << true << true << 4;
    QTest::newRow("back to the first") << "a b c < <" << "a" << false << true << 5;
    QTest::newRow("forward again") << "a b c < < >" << "b" << true << true << 6;
    // Back from d shows c, so d went to the end of the history after c; six fetches: a, b, c, b,
    // d, c.
    QTest::newRow("new word after stepping back is appended") << "a b c < d <" << "c" << true << true << 6;
    // The second b is still fetched but not added, so one Back reaches a as the fourth fetch.
    QTest::newRow("current word again is not recorded") << "a b b <" << "a" << false << true << 4;
    QTest::newRow("an earlier word is recorded again") << "a b a <" << "b" << true << true << 4;
    // Back from the single entry fetches nothing, yet it disables Back and enables Forward.
    QTest::newRow("back from the only word goes nowhere") << "a <" << "a" << false << true << 1;
    // After that step back, e is fetched but not recorded, and Forward fetches a again as the
    // third request.
    QTest::newRow("and the next word is not recorded") << "a < e >" << "a" << false << true << 3;
    QTest::newRow("forward from the last goes nowhere") << "a < >" << "a" << true << false << 1;
    QTest::newRow("and the next word is not recorded either") << "a < > e < >" << "a" << true << false << 3;
}

void TestWiktionaryOnline::walksTheHistory()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(bool, backEnabled);
    QFETCH(bool, forwardEnabled);
    QFETCH(int, fetches);

    Window w;
    const QStringList list = steps.split(QLatin1Char(' '));
    for (const QString &step : list) {
        if (step == QLatin1String("<"))
            QVERIFY(w.click(w.back));
        else if (step == QLatin1String(">"))
            QVERIFY(w.click(w.forward));
        else
            QVERIFY(w.lookUp(step));
    }
    // The field shows the word of the current history entry, also after Back or Forward.
    QCOMPARE(w.field->text(), shown);
    QCOMPARE(w.browser->toPlainText(), pageText(shown));
    QCOMPARE(w.back->isEnabled(), backEnabled);
    QCOMPARE(w.forward->isEnabled(), forwardEnabled);
    QCOMPARE(w.server.requests().size(), fetches);
}

void TestWiktionaryOnline::followsLinksWithinTheEdition_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("word");   // empty: not followed

    QTest::newRow("a word of the edition") << "//kn.wiktionary.test/wiki/ಪದ" << "ಪದ";
    QTest::newRow("percent-encoded") << "//kn.wiktionary.test/wiki/%E0%B2%AA%E0%B2%A6" << "ಪದ";
    QTest::newRow("fragment kept") << "//kn.wiktionary.test/wiki/ಪದ#Kannada" << "ಪದ#Kannada";
    // Only scheme-relative links to the current edition's host under /wiki/ are followed; another
    // language, host, scheme or path and a bare fragment are ignored.
    QTest::newRow("another edition") << "//te.wiktionary.test/wiki/ಪದ" << QString();
    QTest::newRow("another site") << "//kn.example.test/wiki/ಪದ" << QString();
    QTest::newRow("with a scheme") << "http://kn.wiktionary.test/wiki/ಪದ" << QString();
    QTest::newRow("another path") << "//kn.wiktionary.test/w/index.php?title=x" << QString();
    QTest::newRow("inside the page") << "#Kannada" << QString();
}

void TestWiktionaryOnline::followsLinksWithinTheEdition()
{
    QFETCH(QString, href);
    QFETCH(QString, word);

    Window w;
    QVERIFY(w.lookUp(QStringLiteral("a")));
    emit w.browser->anchorClicked(QUrl(href));
    // For an ignored link nothing is in flight, so settled() returns at once.
    QVERIFY(w.settled());
    if (word.isEmpty()) {
        QCOMPARE(w.server.requests().size(), 1);
        QCOMPARE(w.field->text(), QStringLiteral("a"));
    } else {
        QCOMPARE(w.server.requests().size(), 2);
        QCOMPARE(w.field->text(), word);
        QCOMPARE(w.browser->toPlainText(), pageText(word));
    }
}

void TestWiktionaryOnline::englishLooksNothingUp()
{
    // With language 9 no request is made: the progress bar never shows and the page stays empty.
    Window w(9);
    QVERIFY(w.lookUp(QStringLiteral("a")));
    QVERIFY(w.busy->isHidden());
    QCOMPARE(w.browser->toPlainText(), QString());
    emit w.browser->anchorClicked(QUrl(QStringLiteral("//.wiktionary.test/wiki/b")));
    QVERIFY(w.settled());
    QVERIFY(w.server.requests().isEmpty());
}

void TestWiktionaryOnline::closingDestroysTheWindow()
{
    Window w;
    Response held = Response{200, {}, QByteArrayLiteral("<p>late</p>"), true};
    w.server.serve(QStringLiteral("/wiki/late"), held);
    w.dialog->show();
    QVERIFY(w.lookUp(QStringLiteral("a")));
    // Closed while a page is on its way.
    w.field->setPlainText(QStringLiteral("late"));
    w.search->click();
    // Waiting for the second request makes sure the fetch reached the server, so Close is clicked
    // while that page is still pending.
    QVERIFY(w.server.waitForRequests(2));

    w.dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Close)->click();
    // QTRY_VERIFY keeps the event loop running, so a deferred destruction can complete before the
    // QPointer turns null.
    QTRY_VERIFY(w.dialog.isNull());
}

YAVO_TEST_MAIN(TestWiktionaryOnline)
#include "tst_wiktionaryonline.moc"
