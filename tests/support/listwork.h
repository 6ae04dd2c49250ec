#ifndef YAVO_LISTWORK_H
#define YAVO_LISTWORK_H

#include "formats/incrementallist.h"
#include "formats/listdocument.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

// Markup of one list of `items` items, "item 1" to "item N".
inline QByteArray longListHtml(int items, const QByteArray &list = "ol")
{
    QByteArray html = "<" + list + ">";
    for (int i = 1; i <= items; ++i)
        html += "<li>item " + QByteArray::number(i) + "</li>";
    return html + "</" + list + ">";
}

// What the lists of a document hold and what making them cost.
struct ListWork
{
    int lists = 0;
    int items = 0;
    // The most items of a list of Qt's own.
    int longestPlain = 0;
    // Items looked at by the document's incremental lists.
    qint64 visited = 0;

    explicit ListWork(const QTextDocument *document)
    {
        QSet<QTextList *> seen;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QTextList *list = block.textList();
            if (!list)
                continue;
            ++items;
            if (seen.contains(list))
                continue;
            seen.insert(list);
            ++lists;
            if (const auto *incremental = qobject_cast<IncrementalList *>(list))
                visited += incremental->itemsVisited();
            else
                longestPlain = qMax(longestPlain, list->count());
        }
    }

    // Why the work is more than linear in the items, empty when it is not:
    // incremental lists look at a few items for each (the place of an item
    // found by halving); Qt's own, which look at all their items for each,
    // are kept short.
    QString excess() const
    {
        const qint64 bound = qint64(items) * (4 + qint64(std::ceil(std::log2(items + 1))));
        if (visited > bound)
            return QStringLiteral("%1 items looked at for %2 items").arg(visited).arg(items);
        if (longestPlain > ListDocument::maxPlainListLength())
            return QStringLiteral("a list of %1 items of Qt's own, longer than %2")
                    .arg(longestPlain)
                    .arg(ListDocument::maxPlainListLength());
        return QString();
    }
};

#endif
