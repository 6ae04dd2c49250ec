#ifndef YAVO_INCREMENTALLIST_H
#define YAVO_INCREMENTALLIST_H

#include <QTextList>

// A list whose items cost little to add or take away, however long it is.
// Qt's list marks every one of its items for a new number at each item
// added or taken away, so a list made item by item (opened, pasted, given
// a style over a selection) costs the square of its length: 20,000 items
// took 18 seconds. This one finds an item's place by halving, and marks
// in two steps the span of text that Qt's marks of every item come to.
// Items are numbered as Qt numbers them: its list of items is Qt's own,
// kept in the same order. It reaches that list through Qt's private
// classes, so it is made only where QtPrivateGuard allows (see
// ListDocument).
class IncrementalList : public QTextList
{
    Q_OBJECT

public:
    explicit IncrementalList(QTextDocument *document);

    // How many times the list has looked at one of its items to place,
    // find or mark an item, for the work changes took to be counted: Qt's
    // list looks at all of them for each item added or taken away.
    qint64 itemsVisited() const { return m_itemsVisited; }

protected:
    void blockInserted(const QTextBlock &block) override;
    void blockRemoved(const QTextBlock &block) override;

private:
    int placeOf(const QTextBlock &block);
    void markFrom(int index);

    qint64 m_itemsVisited = 0;
};

#endif
