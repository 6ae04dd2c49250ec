/*
 * Decides whether a file may be opened and trims a read document before it is shown. readingOf
 * picks the reading from the lowercased suffix. open then runs the regular-file, readability and
 * text-budget checks in that order, stops at the first refusal and closes the file. admit turns a
 * refusal into a message, and asks a Yes/No question, defaulting to No, for a large text.
 * cutBeforeLongParagraph cuts combining runs first and then the paragraph past the document's
 * capacity, joining both reasons.
 */
#include "app/documentadmission.h"

#include "editor/unicodekaeditor.h"
#include "formats/combiningruns.h"
#include "formats/documentfile.h"
#include "formats/documentlimits.h"
#include "formats/docxreader.h"
#include "formats/textadmission.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QMessageBox>
#include <QTextDocument>

void DocumentAdmission::refuse(const QString &path, const QString &reason, QWidget *parent)
{
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(),
                             tr("Couldn't open the file %1\n\n%2").arg(QDir::toNativeSeparators(path), reason),
                             QMessageBox::Ok);
}

DocumentAdmission::Reading DocumentAdmission::readingOf(const QString &path)
{
    // The suffix is lowercased, so "Notes.RTF" reads as a document, and a name without a suffix
    // reads as text.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("rtf") || suffix == QLatin1String("nudi") || suffix == QLatin1String("odt")
        || suffix == QLatin1String("fodt") || DocxReader::suffixes().contains(suffix))
        return AsDocument;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return AsHtml;
    return AsText;
}

QString DocumentAdmission::open(QFile *file)
{
    QString refusal = Platform::RegularFile::open(file);
    if (refusal.isEmpty())
        refusal = DocumentFile::readRefusal(file);
    // The reading is worked out here, even after a refusal, because the text-budget check needs
    // it.
    const Reading reading = readingOf(file->fileName());
    // The format readers keep their own budgets.
    if (refusal.isEmpty() && reading != AsDocument)
        refusal = DocumentFile::textRefusal(file, reading == AsHtml ? DocumentFile::Html : DocumentFile::PlainText);
    // Closing on any refusal means a caller never receives a file that is still open but refused.
    if (!refusal.isEmpty())
        file->close();
    return refusal;
}

bool DocumentAdmission::admit(QFile *file, QWidget *parent)
{
    const QString refusal = open(file);
    if (!refusal.isEmpty()) {
        refuse(file->fileName(), refusal, parent);
        return false;
    }
    // Format documents and texts at or below LargeTextSize open without a question; only a larger
    // text or HTML file leads to the question.
    if (readingOf(file->fileName()) == AsDocument || file->size() <= DocumentLimits::LargeTextSize)
        return true;
    const auto answer = QMessageBox::question(
            parent, QGuiApplication::applicationDisplayName(),
            tr("%1 is %2 large.\n\nOpening it takes a while. Do you want to open it?")
                    .arg(QDir::toNativeSeparators(file->fileName()), Platform::RegularFile::sizeText(file->size())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return true;
    // A "No" closes the file again, matching the state open leaves after a refusal.
    file->close();
    return false;
}

bool DocumentAdmission::cutBeforeLongParagraph(QTextDocument *document, QString *error)
{
    // The marks first: a paragraph of few letters and many marks keeps its
    // letters.
    QStringList reasons;
    // CombiningRuns::cut returns how many marks it removed; zero adds no reason.
    const int marks = CombiningRuns::cut(document);
    if (marks > 0)
        reasons << CombiningRuns::cutText(marks);
    QString excess;
    if (!TextAdmission::cutToCapacity(document, UnicodeKaEditor::maxDocumentHeight(), &excess))
        reasons << excess;
    if (reasons.isEmpty())
        return true;
    *error = reasons.join(QLatin1Char(' '));
    return false;
}
