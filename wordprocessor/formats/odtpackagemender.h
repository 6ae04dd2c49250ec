#ifndef YAVO_ODTPACKAGEMENDER_H
#define YAVO_ODTPACKAGEMENDER_H

#include <QByteArray>
#include <QVector>

class QTextDocument;

// Mends what Qt's OpenDocument writer writes of a document, so that other
// office programs and our reader see the document the editor holds:
//
// - Office programs format complex-script text, Kannada and the other Indic
//   scripts among it, by twins of the font attributes of their own:
//   "fo:font-weight" alone leaves such text plain. Qt writes the Western
//   attributes only; "style:font-weight-complex", "style:font-style-complex"
//   and "style:font-size-complex" are put beside every font weight, style
//   and size that has no twin yet.
// - Qt writes every paragraph of a table cell as a cell of its own, a table
//   nested in a cell between the cells of the row, and no row at all for a
//   row whose cells all belong to spans from the row above. The paragraphs
//   and tables of one cell are put back into one cell, and such a row is
//   written with its covered cells.
// - Qt indents the frame of a picture in the text like any element: the
//   line breaks and indentation around it would read as text beside the
//   picture. They are left out.
class OdtPackageMender
{
public:
    // Takes what mending needs of the document that Qt's writer wrote, the
    // shape of its tables; mended() needs nothing more of the document and
    // may run on another thread.
    explicit OdtPackageMender(const QTextDocument *document);

    // The package mended, its other entries as they were. A package that
    // cannot be read whole is given back unchanged: it is still the
    // document, as Qt wrote it.
    QByteArray mended(const QByteArray &package) const;

    // A table's cell, named by the row and column where it starts.
    struct Cell
    {
        int row = -1;
        int column = -1;
        bool operator==(const Cell &other) const { return row == other.row && column == other.column; }
    };
    // A table's columns and, for each paragraph of its own (not of a table
    // nested in it), in order, the cell it is in: Qt writes one cell
    // element for each.
    struct Table
    {
        int columns = 0;
        QVector<Cell> cells;
    };

private:
    // In the order of the document, the order in which Qt writes them.
    QVector<Table> m_tables;
};

#endif
