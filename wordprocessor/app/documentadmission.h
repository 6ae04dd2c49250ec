#ifndef YAVO_DOCUMENTADMISSION_H
#define YAVO_DOCUMENTADMISSION_H

#include <QCoreApplication>
#include <QString>

class QFile;
class QTextDocument;
class QWidget;

// What the word processor looks at before a file gets a tab, and before
// what was read is shown: a file that is no regular file, no text or
// beyond the text budget gets a message instead of a tab, a large text a
// question; a paragraph too long to lay out, and what comes after it, is
// not shown.
class DocumentAdmission
{
    Q_DECLARE_TR_FUNCTIONS(DocumentAdmission)

public:
    DocumentAdmission() = delete;

    // How the word processor reads a file, by its name's suffix.
    enum Reading { AsDocument, AsHtml, AsText };
    static Reading readingOf(const QString &path);

    // Tells the user that the file is not opened, and why.
    static void refuse(const QString &path, const QString &reason, QWidget *parent);

    // Opens the file (named, not yet open) when it may be read: a regular
    // file that can be read, and as text or HTML within the text budget.
    // Empty when it is open, else why not (it is then closed).
    static QString open(QFile *file);

    // Opens the file when it may be read and the user wants it. When not,
    // the user has been told why, or has said no to a large text.
    static bool admit(QFile *file, QWidget *parent);

    // Removes the combining marks past the bound of a run (CombiningRuns),
    // then the first paragraph beyond what a document may hold (too long to
    // show, a line too many, or too far down to be laid out) and everything
    // after it; false, with *error saying why, when it removed anything.
    static bool cutBeforeLongParagraph(QTextDocument *document, QString *error);
};

#endif
