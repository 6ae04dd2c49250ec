#ifndef YAVO_COMBININGRUNS_H
#define YAVO_COMBININGRUNS_H

#include "formats/documentlimits.h"

#include <QCoreApplication>
#include <QString>

class QTextDocument;

// How many combining marks may follow one character (MaxMarks, which
// documentlimits.h explains): what a document holds past the bound is left
// out, the characters the marks follow all kept. A run of marks counts the
// joiners among them too.
class CombiningRuns
{
    Q_DECLARE_TR_FUNCTIONS(CombiningRuns)

public:
    CombiningRuns() = delete;

    static constexpr int MaxMarks = DocumentLimits::MaxCombiningMarks;

    // Whether the code point extends the cluster before it: a combining
    // mark, or a zero-width joiner or non-joiner.
    static bool extendsCluster(uint code);

    // The text without the marks past MaxMarks in each run; the text itself
    // (no copy) when it has none. *removed, if asked for, counts them. Text
    // that comes in between marks of a run (`marksBefore` end where it
    // starts, `marksAfter` start where it ends) goes on with that run.
    static QString bounded(const QString &text, int *removed = nullptr, int marksBefore = 0, int marksAfter = 0);

    // The marks of the run that ends at, or starts at, the position.
    static int marksBefore(const QTextDocument *document, int position);
    static int marksAfter(const QTextDocument *document, int position);

    // Removes the marks past MaxMarks in every run of the paragraphs from
    // the one at `from` to the one at `to` (-1: to the end), in one edit
    // block; returns how many it removed.
    static int cut(QTextDocument *document, int from = 0, int to = -1);

    // Why the text read is not the file's, when marks were removed.
    static QString cutText(qint64 removed);
};

#endif
