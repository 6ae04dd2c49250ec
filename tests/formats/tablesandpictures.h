/*
 * Builds, from a Content value, a document holding tables, pictures or both, for the office-format
 * round trips. Every document except FirstAndOneAfterAnother starts with the text Before, so that
 * one alone begins with a table. Each table document ends with After behind the last table built,
 * so text on both sides of a table shows whether it survived. addRows fills the current QtTest
 * data table with one row per Content.
 */
#ifndef YAVO_TABLESANDPICTURES_H
#define YAVO_TABLESANDPICTURES_H

#include "documentlimits_p.h"
#include "documentpictures.h"

#include <QPixmap>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

// Documents of tables and pictures, as the editor makes them, for the
// round trips of the office formats.
namespace TablesAndPictures {

using DocumentPictures::testPicture;

enum Content {
    FormattedCells,
    Spans,
    Nested,
    FirstAndOneAfterAnother,
    CellOfSeveralParagraphs,
    RowThatSpansCover,
    NestedAsDeepAsKept,
    PictureAtItsOwnSize,
    PicturesSizedAndRepeated,
    PictureInASpannedCell,
};

inline void build(Content content, QTextDocument *document)
{
    const QString kannada = QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8\xe0\xb3\x8d\xe0\xb2\xa8\xe0\xb2\xa1");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    // The wide picture is registered as an image and the tall one as a pixmap, so documents hold
    // both resource kinds.
    document->addResource(QTextDocument::ImageResource, QUrl("wide.png"), testPicture(QSize(12, 5), 1));
    document->addResource(QTextDocument::ImageResource, QUrl("tall.png"), QPixmap::fromImage(testPicture(QSize(3, 9), 2)));
    QTextImageFormat wide;
    // Only the name is set, so wide shows at its own 12 by 5 size unless a copy sets a width or
    // height.
    wide.setName("wide.png");

    QTextCursor cursor(document);
    QTextTable *table = nullptr;
    if (content != FirstAndOneAfterAnother)
        cursor.insertText(QStringLiteral("Before"));
    switch (content) {
    case FormattedCells:
        table = cursor.insertTable(2, 3);
        table->cellAt(0, 0).firstCursorPosition().insertText(kannada, bold);
        table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("slanted"), italic);
        // Cell (1,2) mixes a plain run and a bold run in one paragraph.
        cursor = table->cellAt(1, 2).firstCursorPosition();
        cursor.insertText(kannada + ' ', QTextCharFormat());
        cursor.insertText(QStringLiteral("word"), bold);
        break;
    case Spans:
        table = cursor.insertTable(3, 3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                table->cellAt(row, column).firstCursorPosition().insertText(QStringLiteral("%1%2").arg(row).arg(column));
        }
        // The merges leave four cells: (0,0) across two columns, (0,2) alone, (1,0) over two rows
        // and two columns, and (1,2) down two rows.
        table->mergeCells(0, 0, 1, 2);
        table->mergeCells(1, 2, 2, 1);
        table->mergeCells(1, 0, 2, 2);
        break;
    case Nested: {
        table = cursor.insertTable(2, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("outer"));
        cursor = table->cellAt(1, 1).firstCursorPosition();
        cursor.insertText(QStringLiteral("above"));
        QTextTable *inner = cursor.insertTable(1, 2);
        inner->cellAt(0, 1).firstCursorPosition().insertText(kannada, bold);
        // A table that is all its cell holds.
        inner->cellAt(0, 0).firstCursorPosition().insertTable(1, 1)->cellAt(0, 0).firstCursorPosition().insertText("in");
        break;
    }
    case FirstAndOneAfterAnother:
        table = cursor.insertTable(1, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("first"));
        // insertTable leaves the cursor in the first cell, so it is moved just past the first
        // table, and the second table follows it directly.
        cursor.setPosition(table->lastPosition() + 1);
        table = cursor.insertTable(1, 1);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("second"), italic);
        break;
    case CellOfSeveralParagraphs:
        table = cursor.insertTable(1, 3);
        cursor = table->cellAt(0, 1).firstCursorPosition();
        cursor.insertText(QStringLiteral("one"));
        cursor.insertBlock();
        cursor.insertText(kannada, bold);
        // The trailing insertBlock leaves an empty last paragraph in the cell.
        cursor.insertBlock();
        table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("last"));
        break;
    case RowThatSpansCover:
        table = cursor.insertTable(3, 2);
        // The two row spans side by side cover row 1 completely, so no cell begins in that row.
        table->mergeCells(0, 0, 2, 1);
        table->mergeCells(0, 1, 2, 1);
        table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("tall"));
        table->cellAt(2, 0).firstCursorPosition().insertText(QStringLiteral("below"));
        break;
    case NestedAsDeepAsKept:
        table = cursor.insertTable(1, 1);
        cursor = table->cellAt(0, 0).firstCursorPosition();
        // The outer table plus MaxTableNesting - 1 inner ones gives exactly MaxTableNesting
        // levels; each inner table sits in the second column of the one above it.
        for (int depth = 1; depth < DocumentLimits::MaxTableNesting; ++depth)
            cursor = cursor.insertTable(1, 2)->cellAt(0, 1).firstCursorPosition();
        cursor.insertText(QStringLiteral("deep"));
        break;
    case PictureAtItsOwnSize:
        cursor.insertText(QStringLiteral(" a "));
        cursor.insertImage(wide);
        cursor.insertText(QStringLiteral(" b"));
        break;
    case PicturesSizedAndRepeated: {
        QTextImageFormat sized = wide;
        // The first copy is scaled to 30 by 40 and the second shows at its own size; the tall
        // picture gets only a height, in a paragraph of its own.
        sized.setWidth(30);
        sized.setHeight(40);
        cursor.insertImage(sized);
        cursor.insertImage(wide);
        QTextImageFormat tall;
        tall.setName("tall.png");
        tall.setHeight(27);
        cursor.insertBlock();
        cursor.insertImage(tall);
        break;
    }
    case PictureInASpannedCell:
        table = cursor.insertTable(2, 2);
        table->mergeCells(0, 0, 2, 1);
        cursor = table->cellAt(0, 0).firstCursorPosition();
        cursor.insertText(QStringLiteral("x"));
        cursor.insertImage(wide);
        break;
    }
    // Picture documents set no table and end without After.
    if (table) {
        // The cursor may still be inside a cell, so it is moved past the last table built before
        // After is written.
        cursor.setPosition(table->lastPosition() + 1);
        cursor.insertText(QStringLiteral("After"));
    }
}

// A row of a QtTest table for each document, in the column "content".
inline void addRows()
{
    // Content is stored as int so the column needs no registered enum type; the value is cast back
    // to Content for build.
    QTest::addColumn<int>("content");
    QTest::newRow("formatted cells") << int(FormattedCells);
    QTest::newRow("spans") << int(Spans);
    QTest::newRow("nested") << int(Nested);
    QTest::newRow("first, and one after another") << int(FirstAndOneAfterAnother);
    QTest::newRow("cell of several paragraphs") << int(CellOfSeveralParagraphs);
    QTest::newRow("row that spans cover") << int(RowThatSpansCover);
    QTest::newRow("nested as deep as a document keeps tables") << int(NestedAsDeepAsKept);
    QTest::newRow("picture at its own size") << int(PictureAtItsOwnSize);
    QTest::newRow("pictures sized and repeated") << int(PicturesSizedAndRepeated);
    QTest::newRow("picture in a spanned cell") << int(PictureInASpannedCell);
}

} // namespace TablesAndPictures

#endif
