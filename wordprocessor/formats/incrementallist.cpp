#include "formats/incrementallist.h"

#include <QtGui/private/qtextdocument_p.h>
#include <QtGui/private/qtextobject_p.h>

#include <algorithm>

namespace {

QTextBlockGroupPrivate *groupOf(QTextBlockGroup *list)
{
    return static_cast<QTextBlockGroupPrivate *>(QObjectPrivate::get(list));
}

// The list's items, ordered by position, as Qt's list keeps and numbers them.
QTextBlockGroupPrivate::BlockList &itemsOf(QTextBlockGroup *list)
{
    return groupOf(list)->blocks;
}

} // namespace

IncrementalList::IncrementalList(QTextDocument *document)
    : QTextList(document)
{
}

// The index at which the block stands, or would stand, among the items.
// Items come mostly in the order of the text, each after the last one.
int IncrementalList::placeOf(const QTextBlock &block)
{
    const auto &items = itemsOf(this);
    ++m_itemsVisited;
    if (items.isEmpty() || items.constLast() < block)
        return items.size();
    const auto before = [this](const QTextBlock &item, const QTextBlock &other) {
        ++m_itemsVisited;
        return item < other;
    };
    return int(std::lower_bound(items.cbegin(), items.cend(), block, before) - items.cbegin());
}

void IncrementalList::blockInserted(const QTextBlock &block)
{
    const int index = placeOf(block);
    itemsOf(this).insert(index, block);
    markFrom(index);
}

void IncrementalList::blockRemoved(const QTextBlock &block)
{
    auto &items = itemsOf(this);
    // Qt's own removes the last item and then the list from the document.
    if (items.size() <= 1) {
        QTextList::blockRemoved(block);
        return;
    }
    int index = placeOf(block);
    if (index >= items.size() || items.at(index) != block) {
        index = items.indexOf(block);
        m_itemsVisited += items.size();
    }
    if (index < 0)
        return;
    items.removeAt(index);
    markFrom(index);
}

// Qt's list marks each of its items, from the first to the last, as
// changed, and the document keeps one span of change whose start only the
// first mark can move: marking the first item and then the span from the
// first item whose number changed to the end of the last leaves the same
// span for the layout to redo.
void IncrementalList::markFrom(int index)
{
    const auto &items = itemsOf(this);
    if (items.isEmpty())
        return;
    QTextDocumentPrivate *document = groupOf(this)->pieceTable;
    const QTextBlock first = items.constFirst();
    document->documentChange(first.position(), first.length());
    const int from = items.at(qMin(index, items.size() - 1)).position();
    const QTextBlock last = items.constLast();
    document->documentChange(from, last.position() + last.length() - from);
    m_itemsVisited += 3;
}
