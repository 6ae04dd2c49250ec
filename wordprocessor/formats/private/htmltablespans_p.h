#ifndef YAVO_HTMLTABLESPANS_P_H
#define YAVO_HTMLTABLESPANS_P_H

#include <QString>

// The column spans of HTML tables, made to fit what each table holds
// before Qt's importer sees them. Qt gives a table as many columns as its
// widest row spans, up to 20,480 for one cell: `<td colspan="1000000">`
// makes a table of one cell and 20,480 columns, which its layout then takes
// minutes over, at every look at the paragraph. A span here counts only the
// columns that a table may hold: as many as it has cells, and those a cell
// starts in (TableLines); cells are placed as Qt places them, past the
// columns that row spans above them take.
class HtmlTableSpans
{
public:
    HtmlTableSpans() = delete;

    // The markup with every "colspan" value larger than what its table
    // holds made that; the markup itself when there is none.
    static QString clamped(const QString &html);
};

#endif
