#ifndef YAVO_TEXTADMISSION_H
#define YAVO_TEXTADMISSION_H

#include "formats/documentcapacity.h"

#include <QCoreApplication>
#include <QString>
#include <QTextCursor>

class QTextDocument;

// The one door of a document: whatever comes into it (a file opened, text
// pasted or dropped, keys typed, a format that makes the text taller) is
// held to DocumentCapacity, so that the document never holds what the
// editor cannot show or a file of the program cannot open again. What does
// not fit is cut where it starts not to fit, and the reason is given for
// the user to be told, as an opened file is cut; a save then never has a
// reason to refuse.
class TextAdmission
{
    Q_DECLARE_TR_FUNCTIONS(TextAdmission)

public:
    // Text that comes in at the cursor, in place of its selection, into a
    // document shown by a layout that reaches `maxHeight`.
    TextAdmission(const QTextCursor &cursor, qreal maxHeight);

    // The part of the plain text that fits, with every character a document
    // may not hold replaced (StorableText) and the combining marks past a
    // run's bound (CombiningRuns) left out. The text is cut before the
    // paragraph break that would make a paragraph too many or the document
    // too tall, and within the line that would make its paragraph too long;
    // *reason then says why, and stays empty when all of it fits.
    QString admitText(const QString &text, QString *reason) const;

    // Cuts the document (imported markup) before its first paragraph that
    // does not fit; false, with *reason saying why, when it was cut.
    bool admitDocument(QTextDocument *incoming, QString *reason) const;

    // Whether a key's text (a paragraph break for Enter) may be typed: a
    // key leaves TypingRoom free in its paragraph, for the word it composes.
    bool admitsTyped(const QString &text, QString *reason) const;
    static constexpr int TypingRoom = DocumentLimits::TypingRoom;

    // Cuts an opened document before its first paragraph beyond what a
    // document may hold, and everything after it; false, with *reason
    // saying why, when there was one.
    static bool cutToCapacity(QTextDocument *document, qreal maxHeight, QString *reason);

    // Whether the characters the cursor selects may be given more of a
    // format (a larger font, another family): not when that would make the
    // document taller than the layout reaches. A document already that tall
    // (a layout of another machine laid it out lower) may change in what
    // does not make it taller. Looked at before the format is applied, so
    // that the layout never gets a text it cannot finish.
    static bool admitsFormat(const QTextCursor &selection, const QTextCharFormat &format, qreal maxHeight,
                             QString *reason);

    // Whether `cells` more table cells may come into the document: Qt lays a
    // table out whole, and the tables of a document hold what an opened
    // document's tables may, at most.
    static bool admitsTableCells(const QTextDocument *document, qint64 cells, QString *reason);

private:
    // The height one more paragraph adds, in the formats of the cursor.
    qreal paragraphStep() const;
    // The surroundings with the height the document reaches.
    DocumentCapacity::Surroundings withHeight() const;

    QTextCursor m_cursor;
    qreal m_maxHeight;
    DocumentCapacity::Surroundings m_around;
    // The combining marks of the runs the incoming text stands between.
    int m_marksBefore = 0;
    int m_marksAfter = 0;
};

#endif
