// What large HTML tables cost to import and lay out: a table of 128 by 128
// cells, a tree of tables eight deep with three to a row, a cell of 50,000
// paragraphs. Qt lays a table out whole, each nested table again for every
// pass of the one around it; the rows "as markup" go through the bounds of
// every path that imports HTML (HtmlMarkup), which flatten a table that
// would take Qt's layout seconds, the "qt" rows through Qt's importer as it is.
#include "formats/htmlmarkup.h"
#include "formats/listdocument.h"

#include "guibenchmarkmain.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

enum Table { Grid, Tree, TallCell };

QString tableHtml(Table table)
{
    switch (table) {
    case Grid:
        return QStringLiteral("<table>")
                + (QStringLiteral("<tr>") + QStringLiteral("<td>c</td>").repeated(128) + QStringLiteral("</tr>")).repeated(128)
                + QStringLiteral("</table>");
    case Tree: {
        QString tree = QStringLiteral("x");
        for (int level = 0; level < 8; ++level)
            tree = QStringLiteral("<table><tr>") + (QStringLiteral("<td>") + tree + QStringLiteral("</td>")).repeated(3)
                    + QStringLiteral("</tr></table>");
        return tree;
    }
    case TallCell:
        return QStringLiteral("<table><tr><td>") + QStringLiteral("<p>x</p>").repeated(50000)
                + QStringLiteral("</td></tr></table>");
    }
    return QString();
}

void BM_ImportAndLayOutTable(benchmark::State &state)
{
    const auto table = Table(state.range(0));
    const bool asMarkup = state.range(1);
    const QString html = tableHtml(table);
    for (auto _ : state) {
        ListDocument document;
        if (asMarkup) {
            QTextCursor cursor(&document);
            HtmlMarkup(html).insert(cursor);
        } else {
            document.setHtml(html);
        }
        document.setTextWidth(800);
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(BM_ImportAndLayOutTable)
        ->ArgNames({"table", "markup"})
        ->Args({Grid, 0})
        ->Args({Grid, 1})
        ->Args({Tree, 1})
        ->Args({TallCell, 0})
        ->Args({TallCell, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

} // namespace

YAVO_GUI_BENCHMARK_MAIN()
