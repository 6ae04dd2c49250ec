// The editor's rich-text operations: character and paragraph formats,
// lists, tables, images and links.

#include "editor/unicodekaeditor.h"

#include "editor/insertlinkdialog.h"
#include "editor/inserttabledialog.h"
#include "formats/htmlmarkup.h"
#include "formats/listdocument.h"
#include "formats/resourcedocument.h"
#include "formats/storabletext.h"
#include "formats/textadmission.h"
#include "private/editorlogging_p.h"
#include "utils/utils.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QPalette>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace {

constexpr qreal tableCellPadding = 6;
constexpr int maximumTableLines = 999;
constexpr int maximumSplit = 99;

// The paragraphs of the cursor's selection become a list, or lists of at
// most as many items as the document's lists are to have, one after the
// other: Qt's own lists cost the square of their length to make.
void createLists(const QTextCursor &cursor, const QTextListFormat &format)
{
    QTextDocument *document = cursor.document();
    const int maxLength = ListDocument::maxListLength(document);
    const int last = document->findBlock(cursor.selectionEnd()).blockNumber();
    int first = document->findBlock(cursor.selectionStart()).blockNumber();
    if (last - first < maxLength) {
        QTextCursor(cursor).createList(format);
        return;
    }
    for (; first <= last; first += maxLength) {
        QTextCursor part(document->findBlockByNumber(first));
        part.setPosition(document->findBlockByNumber(qMin(last, first + maxLength - 1)).position(),
                         QTextCursor::KeepAnchor);
        part.createList(format);
    }
}

} // namespace

// --- Characters ------------------------------------------------------------

void UnicodeKaEditor::slotTextBold(bool abool)
{
    QTextCharFormat format;
    format.setFontWeight(abool ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void UnicodeKaEditor::slotTextUnderline(bool abool)
{
    QTextCharFormat format;
    format.setUnderlineStyle(abool ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormatOnWordOrSelection(format);
}

void UnicodeKaEditor::slotTextItalic(bool abool)
{
    QTextCharFormat format;
    format.setFontItalic(abool);
    mergeFormatOnWordOrSelection(format);
}

void UnicodeKaEditor::slotTextStrikeOut(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeFormatOnWordOrSelection(format);
}

void UnicodeKaEditor::slotTextSize(const QString &p)
{
    const double size = p.toDouble();
    // Letters read as 0; an infinite size would stall the layout.
    if (!(size > 0) || !std::isfinite(size))
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormatOnWordOrSelection(format);
}

// The colour dialog starts from the current colour; cancelling it changes
// nothing.
void UnicodeKaEditor::chooseColor(QTextFormat::Property property, const QColor &current)
{
    const QColor color = QColorDialog::getColor(current, this);
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setProperty(property, QBrush(color, Qt::SolidPattern));
    mergeFormatOnWordOrSelection(format);
}

void UnicodeKaEditor::slotTextColor()
{
    chooseColor(QTextFormat::ForegroundBrush, textColor());
}

void UnicodeKaEditor::slotBackgroundColor()
{
    chooseColor(QTextFormat::BackgroundBrush, textBackgroundColor());
}

// --- Paragraphs and lists ----------------------------------------------------

void UnicodeKaEditor::slotTextAlign(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (alignment & Qt::AlignHCenter)
        setAlignment(Qt::AlignHCenter);
    else if (alignment & Qt::AlignRight)
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (alignment & Qt::AlignJustify)
        setAlignment(Qt::AlignJustify);
}

// Makes the paragraph an item of a new list. A paragraph already in a list
// keeps that list's indent; a plain one moves its indent onto the list.
void UnicodeKaEditor::slotTextStyle(int styleIndex)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    QTextBlockFormat blockFormat = cursor.blockFormat();
    QTextListFormat listFormat;
    if (QTextList *list = cursor.currentList()) {
        listFormat = list->format();
        if (styleIndex == 0)
            listFormat.setIndent(blockFormat.indent());
    } else {
        listFormat.setIndent(blockFormat.indent() + 1);
        blockFormat.setIndent(0);
        cursor.setBlockFormat(blockFormat);
    }
    listFormat.setStyle(QTextListFormat::Style(-qAbs(styleIndex)));
    createLists(cursor, listFormat);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// --- Tables ------------------------------------------------------------------

void UnicodeKaEditor::slotInsertTable()
{
    int nesting = 0;
    for (QTextFrame *frame = textCursor().currentFrame(); frame; frame = frame->parentFrame())
        nesting += qobject_cast<QTextTable *>(frame) != nullptr;
    if (nesting >= HtmlMarkup::maxTableNesting()) {
        QMessageBox::information(this, Utils::displayName(),
                                 tr("Tables can stand at most %1 deep in one another.")
                                         .arg(HtmlMarkup::maxTableNesting()));
        return;
    }
    InsertTableDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!admitsTableCells(qint64(dialog.rows()) * dialog.columns()))
        return;
    QTextTableFormat format;
    format.setCellPadding(tableCellPadding);
    QTextCursor cursor = textCursor();
    cursor.insertTable(dialog.rows(), dialog.columns(), format);
    setTextCursor(cursor);
}

bool UnicodeKaEditor::admitsTableCells(qint64 cells)
{
    QString reason;
    if (TextAdmission::admitsTableCells(document(), cells, &reason))
        return true;
    tellNotAdmitted(tr("The table was not changed."), reason);
    return false;
}

bool UnicodeKaEditor::askCount(const QString &label, int value, int minimum, int maximum, int *count)
{
    bool accepted = false;
    *count = QInputDialog::getInt(this, Utils::displayName(), label, value, minimum, maximum, 1, &accepted);
    return accepted;
}

// Rows or columns at the cell's own line plus the offset: 1 after it, 0
// before it.
void UnicodeKaEditor::insertTableLines(bool rows, int offset)
{
    int count = 0;
    if (!askCount(rows ? tr("Enter number of rows:") : tr("Enter number of columns:"), 1, 1,
                  maximumTableLines, &count))
        return;
    const QTextCursor cursor = textCursor();
    QTextTable *table = cursor.currentTable();
    if (!table || !admitsTableCells(qint64(count) * (rows ? table->columns() : table->rows())))
        return;
    const QTextTableCell cell = table->cellAt(cursor);
    if (rows)
        table->insertRows(cell.row() + offset, count);
    else
        table->insertColumns(cell.column() + offset, count);
}

void UnicodeKaEditor::slotAppendRow()
{
    int count = 0;
    if (!askCount(tr("Enter number of rows:"), 1, 1, maximumTableLines, &count))
        return;
    QTextTable *table = textCursor().currentTable();
    if (table && admitsTableCells(qint64(count) * table->columns()))
        table->appendRows(count);
}

void UnicodeKaEditor::slotAppendColumn()
{
    int count = 0;
    if (!askCount(tr("Enter number of columns:"), 1, 1, maximumTableLines, &count))
        return;
    QTextTable *table = textCursor().currentTable();
    if (table && admitsTableCells(qint64(count) * table->rows()))
        table->appendColumns(count);
}

void UnicodeKaEditor::slotInsertRow()
{
    insertTableLines(true, 1);
}

void UnicodeKaEditor::slotInsertCol()
{
    insertTableLines(false, 1);
}

void UnicodeKaEditor::slotInsertRowBefore()
{
    insertTableLines(true, 0);
}

void UnicodeKaEditor::slotInsertColBefore()
{
    insertTableLines(false, 0);
}

// Only the cells of a selection are removed; a caret alone in a cell
// selects none.
void UnicodeKaEditor::removeSelectedTableLines(bool rows)
{
    const QTextCursor cursor = textCursor();
    QTextTable *table = cursor.currentTable();
    if (!table)
        return;
    int firstRow, rowCount, firstColumn, columnCount;
    cursor.selectedTableCells(&firstRow, &rowCount, &firstColumn, &columnCount);
    if (rows && firstRow >= 0)
        table->removeRows(firstRow, rowCount);
    else if (!rows && firstColumn >= 0)
        table->removeColumns(firstColumn, columnCount);
}

void UnicodeKaEditor::slotRemoveRow()
{
    removeSelectedTableLines(true);
}

void UnicodeKaEditor::slotRemoveColumn()
{
    removeSelectedTableLines(false);
}

void UnicodeKaEditor::slotMergeCells()
{
    const QTextCursor cursor = textCursor();
    if (QTextTable *table = cursor.currentTable())
        table->mergeCells(cursor);
}

// The user says into how many rows and columns the cell is split; Qt asks
// for the spans the cell itself keeps, the rest becoming single cells. A
// cell is never split into more than it spans, so a cell that was never
// merged stays as it is.
void UnicodeKaEditor::slotSplitCells()
{
    const QTextCursor cursor = textCursor();
    QTextTable *table = cursor.currentTable();
    if (!table)
        return;
    const QTextTableCell cell = table->cellAt(cursor);
    int rows = 0;
    int columns = 0;
    if (!askCount(tr("Number of rows to split into:"), 2, 2, maximumSplit, &rows)
        || !askCount(tr("Number of columns to split into:"), 2, 2, maximumSplit, &columns))
        return;
    const int rowSpan = cell.rowSpan();
    const int columnSpan = cell.columnSpan();
    table->splitCell(cell.row(), cell.column(), rowSpan - qMin(rows, rowSpan) + 1,
                     columnSpan - qMin(columns, columnSpan) + 1);
}

// --- Images --------------------------------------------------------------------

void UnicodeKaEditor::slotInsertPicture()
{
    const QString path = QFileDialog::getOpenFileName(this, Utils::displayName(), QDir::homePath(),
                                                      tr("Images (*.png *.xpm *.jpg);;All (*.*)"));
    if (path.isEmpty())
        return;
    // Read as a picture the document's HTML names: only from a regular file
    // (a pipe would hold the window) and within the document's budgets.
    auto *resources = qobject_cast<ResourceDocument *>(document());
    if (!resources)
        resources = fallbackResources();
    QString refusal;
    const QImage image = resources->imageFile(path, &refusal);
    if (image.isNull()) {
        const QString text = tr("Invalid image");
        QMessageBox::information(this, Utils::displayName(),
                                 refusal.isEmpty() ? text : text + QLatin1String("\n\n") + refusal, QMessageBox::Ok);
        return;
    }
    // A tall picture comes in through the document's one door, as text
    // does: one that would take the text further down than the layout
    // reaches would hold the window for good.
    QTextDocument picture;
    picture.setDefaultFont(document()->defaultFont());
    picture.addResource(QTextDocument::ImageResource, QUrl(path), image);
    QTextImageFormat format;
    format.setName(path);
    QTextCursor(&picture).insertImage(format);
    if (!TextAdmission(textCursor(), maxDocumentHeight()).admitDocument(&picture, &refusal)) {
        QMessageBox::information(this, Utils::displayName(),
                                 tr("The picture was not inserted.") + QLatin1String("\n\n") + refusal, QMessageBox::Ok);
        return;
    }
    textCursor().insertImage(image, path);
}

void UnicodeKaEditor::slotUpdateImageSize()
{
    const QTextCharFormat format = currentCharFormat();
    if (format.isImageFormat())
        qCDebug(lcEditor) << format.toImageFormat().name();
}

// Grows (or shrinks) the image before the caret by the given amounts. An
// image without a size of its own grows from the size it is shown at, and
// only the image changes, not the word beside it.
void UnicodeKaEditor::resizeImage(int width, int height)
{
    const QTextCharFormat format = currentCharFormat();
    if (!format.isImageFormat())
        return;
    const QTextImageFormat image = format.toImageFormat();
    const QSize natural = document()->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                  .value<QImage>().size();
    QTextImageFormat resized;
    if (width)
        resized.setWidth((image.hasProperty(QTextFormat::ImageWidth) ? image.width() : natural.width()) + width);
    if (height)
        resized.setHeight((image.hasProperty(QTextFormat::ImageHeight) ? image.height() : natural.height()) + height);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(resized);
}

void UnicodeKaEditor::slotEditImageWidth(int width)
{
    resizeImage(width, 0);
}

void UnicodeKaEditor::slotEditImageHeight(int height)
{
    resizeImage(0, height);
}

// --- Links -------------------------------------------------------------------

// The anchor goes into the character format, so that whatever the address
// and the text hold stays text and never becomes markup. An address shown
// as the link's text comes in through the document's one door, as typed
// text does; the address itself holds only characters a file can store.
void UnicodeKaEditor::slotInsertHyperLink()
{
    const QTextCursor current = textCursor();
    const QString selected = current.selectedText();
    QTextCharFormat format = current.charFormat();
    InsertLinkDialog dialog;
    if (format.isAnchor())
        dialog.setURL(format.anchorHref());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString url = StorableText::cleaned(dialog.url());

    QTextCursor cursor = textCursor();
    QString reason;
    const QString text =
            selected.isEmpty() ? TextAdmission(cursor, maxDocumentHeight()).admitText(url, &reason) : selected;
    cursor.beginEditBlock();
    format.setAnchor(true);
    format.setAnchorHref(url);
    format.setForeground(QGuiApplication::palette().link());
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    cursor.insertText(text, format);
    cursor.endEditBlock();
    setTextCursor(cursor);
    tellNotAdmitted(tr("Not all of the text was inserted."), reason);
}
