#ifndef YAVO_NUDIPARAGRAPHCONVERTER_H
#define YAVO_NUDIPARAGRAPHCONVERTER_H

#include "core/ansitounicode.h"
#include "core/nuditoansi.h"

#include <QString>
#include <QTextCharFormat>
#include <QVector>

class QTextBlock;
class QTextCursor;

// Converts paragraphs of a document from Nudi glyphs ("ANSI" text) to
// Unicode Kannada in place, through NudiToAnsi and AnsiToUnicode.
//
// A paragraph is converted in runs: the characters between white space and
// images, cut where the cursor's word movement stops (between a run of word
// separators such as "." or "-" and a run of other characters). Each run is
// converted on its own and, where that changes it, takes the format of its
// first character. White space, images and the paragraph's end stay as they
// are, so lists, tables and pictures keep their places.
//
// The paragraph is written back in one replacement, from the first run that
// changes to the last, with one insertion for each stretch of one format;
// what lies between the runs goes back as it was, in its own format.
//
// The digits follow the "englishNumerals" setting as it is when the
// converter is made.
class NudiParagraphConverter
{
public:
    NudiParagraphConverter();

    // Converts the paragraph through the cursor, which must be on its
    // document; the cursor is left somewhere in the paragraph.
    void convert(const QTextBlock &block, QTextCursor &cursor);
    // Appends the text of a paragraph as convert() would leave it.
    void appendConverted(QStringView paragraph, QString &out);

private:
    // A stretch of the paragraph in one format, as its fragments are.
    struct Stretch
    {
        int start;
        int end;
        int formatIndex;
        QTextCharFormat format;
    };
    // Where the replacement takes a format: its text from `start` on, up to
    // the next piece, is inserted in it.
    struct Piece
    {
        int start;
        int formatIndex;
        QTextCharFormat format;
    };

    template<typename RunFound>
    void forEachRun(QStringView text, RunFound runFound);
    void appendConvertedRun(QStringView run, QString &out);
    void readStretches(const QTextBlock &block);
    const Stretch &stretchAt(int position) const;
    void add(QStringView text, const Stretch &stretch);
    void addKept(QStringView text, int start, int end);
    void replace(QTextCursor &cursor, int start, int end);

    NudiToAnsi m_nudiToAnsi;
    AnsiToUnicode m_ansiToUnicode;

    // The paragraph being converted: its stretches and the replacement
    // gathered for it. The strings keep their room from run to run and
    // paragraph to paragraph.
    QVector<Stretch> m_stretches;
    QString m_replacement;
    QVector<Piece> m_pieces;
    QString m_phonetic;
    QString m_converted;
};

#endif
