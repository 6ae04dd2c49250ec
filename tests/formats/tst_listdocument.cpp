#include "formats/htmlmarkup.h"
#include "formats/listdocument.h"

#include "listwork.h"
#include "testmain.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>
#include <QTextList>

class TestListDocument : public QObject
{
    Q_OBJECT

private slots:
    void numbersItemsAsQtDoes_data();
    void numbersItemsAsQtDoes();
    void randomEditsNumberAsQtDoes();
    void importsAsQtDoes_data();
    void importsAsQtDoes();
    void longListImportsInLinearWork_data();
    void longListImportsInLinearWork();
    void listIsNumberedOnAsOpened_data();
    void listIsNumberedOnAsOpened();
    void copiesAsACloneDoes_data();
    void copiesAsACloneDoes();
    void copiesAnEmptyItemWithItsList();
};

namespace {

enum class Edit {
    None,
    NewItemInMiddle,
    NewItemAtFront,
    RemoveItems,
    RemoveFirstItem,
    ItemsToNewList,
    ItemLeavesList,
    ParagraphJoinsList,
    ListFormatChanges,
    MergeNeighbourItems,
};

// Each paragraph: its text, the list it is in (lists numbered in the order
// they first appear), its number and marker in it, and the list's length.
QString numbering(const QTextDocument *document)
{
    QHash<QTextList *, int> ids;
    QString result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        result += block.text();
        if (QTextList *list = block.textList()) {
            const int id = ids.value(list, ids.size());
            ids.insert(list, id);
            result += QStringLiteral(" [list %1 of %2, style %3: %4 '%5']")
                              .arg(id)
                              .arg(list->count())
                              .arg(list->format().style())
                              .arg(list->itemNumber(block))
                              .arg(list->itemText(block));
        }
        result += QLatin1Char('\n');
    }
    return result;
}

QTextCursor blockCursor(QTextDocument *document, int number)
{
    return QTextCursor(document->findBlockByNumber(qMin(number, document->blockCount() - 1)));
}

void applyAlone(Edit edit, QTextDocument *document);

// The edit as one step to undo.
void apply(Edit edit, QTextDocument *document)
{
    QTextCursor step(document);
    step.beginEditBlock();
    applyAlone(edit, document);
    step.endEditBlock();
}

void applyAlone(Edit edit, QTextDocument *document)
{
    switch (edit) {
    case Edit::None:
        break;
    case Edit::NewItemInMiddle: {
        QTextCursor cursor = blockCursor(document, 3);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("new"));
        break;
    }
    case Edit::NewItemAtFront: {
        QTextCursor cursor = blockCursor(document, 1);
        cursor.insertText(QStringLiteral("new"));
        cursor.insertBlock();
        break;
    }
    case Edit::RemoveItems: {
        QTextCursor cursor = blockCursor(document, 2);
        cursor.setPosition(blockCursor(document, 5).position() + 2, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    }
    case Edit::RemoveFirstItem: {
        QTextCursor cursor = blockCursor(document, 1);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    }
    case Edit::ItemsToNewList: {
        QTextCursor cursor = blockCursor(document, 3);
        cursor.setPosition(blockCursor(document, 6).position(), QTextCursor::KeepAnchor);
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListUpperRoman);
        cursor.createList(format);
        break;
    }
    case Edit::ItemLeavesList: {
        const QTextBlock block = document->findBlockByNumber(2);
        if (QTextList *list = block.textList())
            list->remove(block);
        break;
    }
    case Edit::ParagraphJoinsList: {
        const QTextBlock block = document->findBlockByNumber(document->blockCount() - 1);
        if (QTextList *list = document->findBlockByNumber(2).textList())
            list->add(block);
        break;
    }
    case Edit::ListFormatChanges: {
        if (QTextList *list = document->findBlockByNumber(2).textList()) {
            QTextListFormat format = list->format();
            format.setStyle(QTextListFormat::ListLowerAlpha);
            list->setFormat(format);
        }
        break;
    }
    case Edit::MergeNeighbourItems: {
        QTextCursor cursor = blockCursor(document, 4);
        cursor.deletePreviousChar();
        break;
    }
    }
}

const char *const nestedLists = "<p>before</p><ol><li>one</li><li>two<ul><li>two a</li><li>two b</li></ul></li>"
                                "<li>three</li><li>four</li><li>five</li><li>six</li><li>seven</li></ol><p>after</p>";
const char *const twoLists = "<ul><li>a</li><li>b</li><li>c</li></ul><p>between</p>"
                             "<ol><li>d</li><li>e</li><li>f</li><li>g</li><li>h</li></ol><p>end</p>";

} // namespace

void TestListDocument::numbersItemsAsQtDoes_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("edit");
    const QString lists[] = {QString::fromLatin1(nestedLists), QString::fromLatin1(twoLists),
                             QString::fromLatin1(longListHtml(12, "ol"))};
    const std::pair<const char *, Edit> edits[] = {
        {"imported", Edit::None},
        {"new item in the middle", Edit::NewItemInMiddle},
        {"new item at the front", Edit::NewItemAtFront},
        {"items removed", Edit::RemoveItems},
        {"first item removed", Edit::RemoveFirstItem},
        {"items to a new list", Edit::ItemsToNewList},
        {"item leaves its list", Edit::ItemLeavesList},
        {"paragraph joins a list", Edit::ParagraphJoinsList},
        {"list format changes", Edit::ListFormatChanges},
        {"neighbour items merged", Edit::MergeNeighbourItems},
    };
    const char *names[] = {"nested", "two lists", "one list"};
    for (int i = 0; i < 3; ++i) {
        for (const auto &edit : edits)
            QTest::addRow("%s, %s", names[i], edit.first) << lists[i] << int(edit.second);
    }
}

// The document's lists number their items as Qt's own, after an edit and
// after taking it back and doing it again, and the change the document
// reports reaches every item whose number changed.
void TestListDocument::numbersItemsAsQtDoes()
{
    QFETCH(QString, html);
    QFETCH(int, edit);

    QTextDocument plain;
    ListDocument lists;
    plain.setHtml(html);
    lists.setHtml(html);
    QCOMPARE(numbering(&lists), numbering(&plain));

    // The span of change the layout is told of is Qt's, and holds every
    // item whose number changed.
    const QString before = numbering(&lists);
    using Change = QVector<int>;
    QVector<Change> plainChanges;
    QVector<Change> listChanges;
    connect(&plain, &QTextDocument::contentsChange, this, [&](int from, int removed, int added) {
        plainChanges.append({from, removed, added});
    });
    connect(&lists, &QTextDocument::contentsChange, this, [&](int from, int removed, int added) {
        listChanges.append({from, removed, added});
    });
    apply(Edit(edit), &plain);
    apply(Edit(edit), &lists);
    QCOMPARE(numbering(&lists), numbering(&plain));
    QCOMPARE(listChanges, plainChanges);

    plain.undo();
    lists.undo();
    QCOMPARE(numbering(&lists), before);
    QCOMPARE(numbering(&lists), numbering(&plain));
    plain.redo();
    lists.redo();
    QCOMPARE(numbering(&lists), numbering(&plain));
    QCOMPARE(listChanges, plainChanges);
}

// Seeded runs of edits, each compared with Qt's own lists, then all taken
// back and done again.
void TestListDocument::randomEditsNumberAsQtDoes()
{
    QRandomGenerator random(51);
    for (int run = 0; run < 20; ++run) {
        QTextDocument plain;
        ListDocument lists;
        const QString html = QString::fromLatin1(random.bounded(2) ? nestedLists : twoLists);
        plain.setHtml(html);
        lists.setHtml(html);
        int steps = 0;
        for (; steps < 12; ++steps) {
            const auto edit = Edit(1 + random.bounded(int(Edit::MergeNeighbourItems)));
            apply(edit, &plain);
            apply(edit, &lists);
            QVERIFY2(numbering(&lists) == numbering(&plain),
                     qPrintable(QStringLiteral("run %1, step %2, edit %3").arg(run).arg(steps).arg(int(edit))));
        }
        while (plain.isUndoAvailable()) {
            plain.undo();
            lists.undo();
            QCOMPARE(numbering(&lists), numbering(&plain));
        }
        while (plain.isRedoAvailable()) {
            plain.redo();
            lists.redo();
            QCOMPARE(numbering(&lists), numbering(&plain));
        }
    }
}

void TestListDocument::importsAsQtDoes_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("nested lists") << QString::fromLatin1(nestedLists);
    QTest::newRow("two lists") << QString::fromLatin1(twoLists);
    QTest::newRow("list first") << QStringLiteral("<ol><li>a</li><li>b</li></ol>");
    QTest::newRow("list in a table") << QStringLiteral(
            "<p>x</p><table border=1><tr><td><ul><li>a</li><li>b</li></ul></td><td>c</td></tr></table><p>y</p>");
    QTest::newRow("formats") << QStringLiteral(
            "<h1 align=center>Title</h1><p style='margin-left:20px'><b>bold</b> <i>it</i></p><p>plain</p>");
}

// Markup imported at a cursor comes in as Qt's fragment of the markup's
// document brings it, with lists made as Qt makes them.
void TestListDocument::importsAsQtDoes()
{
    QFETCH(QString, html);

    QTextDocument expected;
    {
        QTextDocument imported;
        imported.setHtml(html);
        QTextCursor cursor(&expected);
        cursor.insertText(QStringLiteral("start "));
        cursor.insertFragment(QTextDocumentFragment(&imported));
        cursor.insertText(QStringLiteral(" end"));
    }
    ListDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("start "));
    HtmlMarkup(html).insert(cursor);
    cursor.insertText(QStringLiteral(" end"));
    QCOMPARE(numbering(&document), numbering(&expected));
    QCOMPARE(document.toHtml(), expected.toHtml());
}

void TestListDocument::longListImportsInLinearWork_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("numbered") << QByteArray("ol");
    QTest::newRow("bullets") << QByteArray("ul");
}

// A list of 20,000 items cost Qt 22 seconds to import: each item looked at
// all those before it. Where the lists are Qt's own they are cut short,
// each part a list of its own with the same format, and no text is lost.
void TestListDocument::longListImportsInLinearWork()
{
    QFETCH(QByteArray, list);
    const int items = 20000;
    ListDocument document;
    QTextCursor cursor(&document);
    const HtmlMarkup markup(QString::fromLatin1(longListHtml(items, list)));
    QVERIFY(markup.refusal().isEmpty());
    markup.insert(cursor);

    const ListWork work(&document);
    QCOMPARE(work.items, items);
    QVERIFY2(work.excess().isEmpty(), qPrintable(work.excess()));
    if (ListDocument::hasIncrementalLists(&document)) {
        QCOMPARE(work.lists, 1);
        const QTextBlock last = document.lastBlock();
        QCOMPARE(last.textList()->itemNumber(last), items - 1);
    }
    QStringList lines;
    for (int i = 1; i <= items; ++i)
        lines << QStringLiteral("item %1").arg(i);
    QCOMPARE(document.toPlainText(), lines.join(QLatin1Char('\n')));

    // A copy to print costs as little: a clone's lists are Qt's own.
    const std::unique_ptr<ListDocument> copy(ListDocument::copyOf(&document));
    const ListWork copied(copy.get());
    QCOMPARE(copied.items, items);
    QVERIFY2(copied.excess().isEmpty(), qPrintable(copied.excess()));
    QCOMPARE(copy->toPlainText(), document.toPlainText());
}

void TestListDocument::listIsNumberedOnAsOpened_data()
{
    QTest::addColumn<int>("items");
    QTest::newRow("600 items") << 600;
    QTest::newRow("as many as a list of Qt's own may have") << ListDocument::maxPlainListLength();
}

// A numbered list opened is one list, whichever way the document keeps its
// lists: its 257th item reads "257.", not "1.".
void TestListDocument::listIsNumberedOnAsOpened()
{
    QFETCH(int, items);
    ListDocument document;
    QTextCursor cursor(&document);
    const HtmlMarkup markup(QString::fromLatin1(longListHtml(items)));
    QVERIFY(markup.refusal().isEmpty());
    markup.insert(cursor);

    QCOMPARE(ListWork(&document).lists, 1);
    int number = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        QCOMPARE(block.textList()->itemText(block), QStringLiteral("%1.").arg(++number));
    QCOMPARE(number, items);
}

void TestListDocument::copiesAsACloneDoes_data()
{
    importsAsQtDoes_data();
    QTest::newRow("empty, with a heading's format") << QStringLiteral("<h2></h2>");
    QTest::newRow("an image") << QStringLiteral("<p>a<img src=\"missing.png\" width=10 height=10>b</p>");
}

void TestListDocument::copiesAsACloneDoes()
{
    QFETCH(QString, html);

    ListDocument document;
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("title"));
    document.setMetaInformation(QTextDocument::DocumentUrl, QStringLiteral("file:///letters/a.html"));
    document.setIndentWidth(33);
    document.setDocumentMargin(7);
    QTextCursor cursor(&document);
    HtmlMarkup(html).insert(cursor);
    const QString before = document.toHtml();
    const std::unique_ptr<QTextDocument> clone(document.clone());
    const std::unique_ptr<ListDocument> copy(ListDocument::copyOf(&document));
    QCOMPARE(numbering(copy.get()), numbering(clone.get()));
    QCOMPARE(copy->metaInformation(QTextDocument::DocumentUrl), clone->metaInformation(QTextDocument::DocumentUrl));
    QCOMPARE(copy->indentWidth(), clone->indentWidth());
    // A clone keeps the frame's margin but not the document's, and Qt's
    // HTML writes a frame whose margin is not the document's as a frame of
    // its own: the copy's HTML is the document's, not the clone's.
    QCOMPARE(copy->documentMargin(), document.documentMargin());
    QCOMPARE(copy->toHtml(), before);
    // The source is as it was.
    QCOMPARE(document.toHtml(), before);
}

// The only paragraph of an empty document may be an item: its format names
// its list by an index that means nothing in the copy, where Qt would read
// it unchecked.
void TestListDocument::copiesAnEmptyItemWithItsList()
{
    ListDocument document;
    QTextCursor(&document).createList(QTextListFormat::ListUpperRoman);
    QVERIFY(document.isEmpty());
    const std::unique_ptr<ListDocument> copy(ListDocument::copyOf(&document));
    QVERIFY(copy->begin().textList());
    QCOMPARE(copy->begin().textList()->format().style(), QTextListFormat::ListUpperRoman);
    QCOMPARE(copy->toHtml(), document.toHtml());
}

YAVO_TEST_GUILESS_MAIN(TestListDocument)
#include "tst_listdocument.moc"
