// Saving the editor's document by its file name's suffix, and loading plain
// text into it.

#include "editor/unicodekaeditor.h"

#include "editor/documentsaver.h"
#include "editor/editorowner.h"
#include "platform/filesync.h"
#include "utils/utils.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// The suffix a save dialog's file type stands for: that of its first
// pattern ("odt" for "ODF files (*.odt)"). A type of any name ("All Files
// (*)") saves as HTML, which keeps all that the editor shows.
QString suffixForFileType(const QString &nameFilter)
{
    const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("html");
}

} // namespace

bool UnicodeKaEditor::saveFile()
{
    // The window answers while the file is written: the editor may be gone
    // when the save returns.
    const QPointer<UnicodeKaEditor> self(this);
    DocumentSaver saver(document(), m_fileName, m_textEncodingIndex);
    QString error;
    if (!saver.save(this, &error)) {
        if (self) {
            QMessageBox::information(this, tr("Save...") + Utils::displayName(),
                                     tr("Couldn't save the file!!\n\n%1").arg(error), QMessageBox::Ok);
        }
        return false;
    }
    if (self)
        updateWorkingDir();
    return true;
}

bool UnicodeKaEditor::flushToDisk(QFileDevice &file, QString *error)
{
    return Platform::flushFileBuffers(file, error);
}

QString UnicodeKaEditor::defaultSaveName(const QString &path) const
{
    const QFileInfo file(path);
    return file.exists() ? file.fileName() : path + QLatin1String(".html");
}

// Asks for a name; a name without suffix takes that of the file type
// chosen, since the suffix decides the format written. Empty when the user
// cancelled, or chose a file that another tab holds.
QString UnicodeKaEditor::askSaveName(const QString &title, const QString &filter)
{
    const QString proposed = QStringLiteral("%1/%2").arg(m_workingDir, defaultSaveName(m_fileName));
    QFileDialog dialog(this, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog, the suffix is part of the name it asks about
    // before replacing a file.
    const auto takeSuffixOf = [&dialog](const QString &nameFilter) {
        dialog.setDefaultSuffix(suffixForFileType(nameFilter));
    };
    takeSuffixOf(dialog.selectedNameFilter());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // The dialog leaves it out when a folder's name has a dot, or when the
    // type was chosen without a signal.
    QString name = dialog.selectedFiles().constFirst();
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + suffixForFileType(dialog.selectedNameFilter());
    EditorOwner *o = owner();
    if (o && o->isFileOpenElsewhere(name, this)) {
        QMessageBox::information(this, tr("Save...") + Utils::displayName(),
                                 tr("%1 is open in another tab: save it there, or close that tab first.\n\n"
                                    "Nothing was written.")
                                         .arg(QDir::toNativeSeparators(name)),
                                 QMessageBox::Ok);
        return QString();
    }
    return name;
}

bool UnicodeKaEditor::saveFileAs()
{
    // Built-in pages are never saved.
    if (m_fileName.startsWith(QLatin1Char(':')))
        return true;
    const QString name = askSaveName(
            tr("Save File As"),
            tr("All Files (*);;Text files (*.txt);;ODF files (*.odt);;Rtf files (*.rtf);;HTML files (*.html);;"));
    if (name.isEmpty())
        return false;
    setFileName(name);
    return saveFile();
}

bool UnicodeKaEditor::maybeSave(bool ask)
{
    if (!document()->isModified())
        return true;
    if (ask) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
                this, tr("Save file..."), tr("Unsaved changes. Do you want to save?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
        if (answer == QMessageBox::No)
            return true;
        if (answer != QMessageBox::Yes)
            return false;
    }
    // Only a file that was opened or saved before has an absolute name: the
    // tab widget's "untitled-1" is no file, whatever the current folder
    // holds. A file that another program deleted or moved away is written
    // again where it was, as long as its folder is there.
    const QFileInfo file(m_fileName);
    if (file.isAbsolute() && (file.exists() || file.dir().exists()))
        return saveFile();
    const QString name = askSaveName(
            tr("Save File..."),
            tr("All files (*);;Plain Text files (*.txt);;Open office files (*.odt);;Rtf files (*.rtf);;HTML files (*.html);;"));
    if (name.isEmpty())
        return false;
    setFileName(name);
    return saveFile();
}

void UnicodeKaEditor::loadPlainText(QTextStream &stream)
{
    clear();
    // The window stays live while a long file is read, but the user cannot
    // type into, save or close this document half-read; and whatever the
    // events do, the editor may be gone when they return.
    const QPointer<UnicodeKaEditor> self(this);
    QString text;
    while (!stream.atEnd()) {
        text += stream.readLine();
        text += QLatin1Char('\n');
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!self)
            return;
    }
    setDefaultCharFormat();
    const QPalette palette = QApplication::palette(this);
    QTextCharFormat format;
    format.setBackground(QBrush(palette.color(QPalette::Base), Qt::SolidPattern));
    format.setForeground(QBrush(palette.color(QPalette::WindowText), Qt::SolidPattern));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(text, format);
    setDefaultCharFormat();
    document()->setModified(false);
}
