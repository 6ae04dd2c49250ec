/*
 * Runs the dialog that edits the user dictionary. The left list holds candidate words, read from a
 * chosen file or typed in, and the right list holds the words to keep, loaded from the store's
 * table and the user word file. The private class keeps leftWords and finalWords beside the two
 * list widgets, and each action changes a list and its widget together. On accept, save merges the
 * words, writes them to the store's table and deletes the word file once its words are stored.
 * With editing switched off, the chosen file's lines are saved without being listed.
 */
#include "editor/edituserdict.h"
#include "ui_edituserdict.h"

#include "editor/getunicodetext.h"
#include "editor/userdict.h"
#include "private/editorlogging_p.h"

#include "dictionary/wordlist.h"
#include "utils/utils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Name of the UserDict table that holds the dictionary's words, one per line.
const QString wordsTable = QStringLiteral("UnicodeWords");
const QString makerAddress = QStringLiteral("https://yavo.example.org/contact");
// Point size of both lists' font, set in setLanguage.
constexpr int listFontPoints = 11;

// Title of the dialog's message boxes.
QString boxTitle()
{
    return EditUserDict::tr("Yavo Software");
}

} // namespace

class EditUserDictPrivate
{
public:
    explicit EditUserDictPrivate(EditUserDict *dialog)
        : q(dialog)
    {
    }

    void browseFile();
    void readChosenFile();
    void addWord();
    void editItem(QListWidgetItem *item);
    void removeSelected();
    void moveRight();
    void moveLeft();
    void loadUserDict();
    bool save();
    QStringList storedWords(QStringList *problems);

    EditUserDict *const q;
    // Passed to GetUnicodeText when a word is typed or edited; set by setLanguage.
    int language = 0;
    int keyboard = 0;
    QStringList leftWords;
    QStringList finalWords;
    // Set once loadUserDict has put the stored words into finalWords; until then save fetches them
    // itself.
    bool dictionaryLoaded = false;
    // A file was chosen while editing was off and has not yet been read into the left list.
    bool fileChanged = false;
    // Whether "usr.dct" was read into the final words: only then may a
    // save delete it.
    bool wordFileRead = false;
};

// With editing on, a chosen file is read into the left list at once. With it off, only the path is
// kept, and fileChanged marks it to be read when editing is switched on. A cancelled dialog gives
// an empty path, which empties the field.
void EditUserDictPrivate::browseFile()
{
    const QString previous = q->ui->fileNameLine->text();
    const QString path = QFileDialog::getOpenFileName(q, EditUserDict::tr("Yavo Software"),
                                                      QDir::homePath());
    q->ui->fileNameLine->setText(path);
    if (q->ui->editWordsCheckBox->isChecked())
        readChosenFile();
    else if (path != previous)
        fileChanged = true;
}

// Adds the file's lines to leftWords, dropping repeats, then fills the left list from leftWords.
// An empty path, or one that is not a file, does nothing and leaves fileChanged as it was.
void EditUserDictPrivate::readChosenFile()
{
    const QString path = q->ui->fileNameLine->text();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    leftWords += Utils::readLines(path);
    leftWords.removeDuplicates();
    q->ui->leftList->addItems(leftWords);
    q->ui->leftList->setFocus();
    fileChanged = false;
}

// A word typed in the entry dialog joins the left list already selected, so it can be moved right
// at once. An empty word, or one already listed, is not added.
void EditUserDictPrivate::addWord()
{
    GetUnicodeText entry(language, keyboard, q);
    if (entry.exec() != QDialog::Accepted)
        return;
    const QString word = entry.text();
    if (word.isEmpty())
        return;
    if (leftWords.contains(word)) {
        QMessageBox::information(q, boxTitle(), EditUserDict::tr("Duplicate, Its already present!"),
                                 QMessageBox::Ok);
        return;
    }
    leftWords.append(word);
    auto *item = new QListWidgetItem(word, q->ui->leftList);
    item->setSelected(true);
}

// Opens the entry dialog on the item's text, all of it selected so that typing replaces it;
// cancelling leaves the item as it was.
void EditUserDictPrivate::editItem(QListWidgetItem *item)
{
    if (!item || item->text().isEmpty())
        return;
    GetUnicodeText entry(language, keyboard, item->text(), q);
    entry.selectAll();
    if (entry.exec() == QDialog::Accepted)
        item->setText(entry.text());
}

// Deleting an item takes it out of the list widget; removeOne drops one copy of its text from
// leftWords.
void EditUserDictPrivate::removeSelected()
{
    const QList<QListWidgetItem *> selected = q->ui->leftList->selectedItems();
    for (QListWidgetItem *item : selected) {
        leftWords.removeOne(item->text());
        delete item;
    }
}

// The texts are gathered before removeSelected deletes the items. A word already in finalWords, or
// selected twice, moves at most once: with finalWords {a} and a, b, b selected, only b reaches the
// right list, while all three leave the left.
void EditUserDictPrivate::moveRight()
{
    QStringList moved;
    const QList<QListWidgetItem *> selected = q->ui->leftList->selectedItems();
    for (const QListWidgetItem *item : selected) {
        if (!finalWords.contains(item->text()) && !moved.contains(item->text()))
            moved.append(item->text());
    }
    removeSelected();
    finalWords += moved;
    q->ui->rightList->addItems(moved);
}

// Each selected item leaves the right list and finalWords. Its word is added to the left list only
// if leftWords does not hold it, so no word shows there twice.
void EditUserDictPrivate::moveLeft()
{
    QStringList moved;
    const QList<QListWidgetItem *> selected = q->ui->rightList->selectedItems();
    for (QListWidgetItem *item : selected) {
        if (!leftWords.contains(item->text()))
            moved.append(item->text());
        finalWords.removeOne(item->text());
        delete item;
    }
    q->ui->leftList->addItems(moved);
}

// Gathers the dictionary's words: the store's table split into lines with empty ones dropped, then
// the lines of the user word file. Problems from either are added to *problems. Duplicates go and
// the first copy stays, so a store holding a, b and a file holding b, c give a, b, c.
QStringList EditUserDictPrivate::storedWords(QStringList *problems)
{
    QStringList words;
    {
        // The store lives only in this block, so it is gone before the word file is read.
        UserDict store;
        words = store.load(wordsTable).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!store.errorString().isEmpty())
            problems->append(store.errorString());
    }
    QString problem;
    words += Utils::readLines(WordList::userWordFile(), &problem);
    // A word file that was not read is not moved into the store either: it
    // stays, and saving leaves it.
    wordFileRead = problem.isEmpty();
    if (!wordFileRead) {
        problems->append(EditUserDict::tr("The words in %1 were not read: %2")
                                 .arg(QDir::toNativeSeparators(WordList::userWordFile()), problem));
    }
    words.removeDuplicates();
    return words;
}

// Fills the right list with the stored words, once: the button is disabled afterwards, and
// dictionaryLoaded tells save that the words are already in finalWords.
void EditUserDictPrivate::loadUserDict()
{
    QStringList problems;
    finalWords = storedWords(&problems);
    if (!problems.isEmpty())
        QMessageBox::information(q, boxTitle(), problems.join(QLatin1String("\n\n")), QMessageBox::Ok);
    q->ui->rightList->addItems(finalWords);
    q->ui->loadUserDictBtn->setEnabled(false);
    dictionaryLoaded = true;
}

// With editing on, the words to save are the right list's, in row order, each once and none empty.
// With editing off, they are the chosen file's lines as they stand. finalWords is then added,
// fetched from the store first if it was never loaded, so a save without loading keeps the stored
// words.
bool EditUserDictPrivate::save()
{
    qCDebug(lcEditor) << "EditUserDictPrivate::save()";
    QStringList words;
    // What the stores and files report goes into one box: a store that did
    // not open for the load says the same when the save fails.
    QStringList problems;
    if (q->ui->editWordsCheckBox->isChecked()) {
        qCDebug(lcEditor) << "Final list " << q->ui->rightList->count();
        for (int row = 0; row < q->ui->rightList->count(); ++row) {
            const QString word = q->ui->rightList->item(row)->text();
            if (!word.isEmpty() && !words.contains(word))
                words.append(word);
        }
    } else {
        const QString path = q->ui->fileNameLine->text();
        QString problem;
        // With no path there are no file words, and the save holds the stored words alone.
        if (!path.isEmpty())
            words = Utils::readLines(path, &problem);
        if (!problem.isEmpty())
            problems.append(EditUserDict::tr("%1 was not read: %2").arg(QDir::toNativeSeparators(path), problem));
    }
    if (!dictionaryLoaded)
        finalWords = storedWords(&problems);
    words += finalWords;
    words.removeDuplicates();

    bool saved = false;
    {
        UserDict store;
        saved = store.save(words.join(QLatin1Char('\n')), wordsTable);
        if (!store.errorString().isEmpty())
            problems.append(store.errorString());
    }
    // The store may report the same problem for both the load and the save; it is shown once.
    problems.removeDuplicates();
    const QString details = problems.join(QLatin1String("\n\n"));
    if (saved) {
        // The word file's words are now in the store; a file that failed to read is left in place.
        if (wordFileRead)
            QFile::remove(WordList::userWordFile());
        if (!details.isEmpty())
            QMessageBox::information(q, boxTitle(), details, QMessageBox::Ok);
        QMessageBox::information(q, boxTitle(),
                                 EditUserDict::tr("User Dictionary updated successfully!"),
                                 QMessageBox::Ok);
    } else {
        QString text = EditUserDict::tr("Unable to save the user dictionary\n"
                                        "Pleae inform the error to ")
                + makerAddress;
        if (!details.isEmpty())
            text += QLatin1String("\n\n") + details;
        QMessageBox::information(q, boxTitle(), text, QMessageBox::Ok);
    }
    return saved;
}

EditUserDict::EditUserDict(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui::EditUserDict)
    , d(new EditUserDictPrivate(this))
{
    ui->setupUi(this);

    connect(ui->addBtn, &QToolButton::clicked, this, &EditUserDict::onAddClicked);
    connect(ui->removeBtn, &QToolButton::clicked, this, &EditUserDict::onRemoveClicked);
    connect(ui->browseFile, &QToolButton::clicked, this, &EditUserDict::onBrowseFileClicked);
    connect(ui->moveLeftBtn, &QToolButton::clicked, this, &EditUserDict::onMoveLeftBtnClicked);
    connect(ui->moveRightBtn, &QToolButton::clicked, this, &EditUserDict::onMoveRighBtnClicked);
    connect(ui->loadUserDictBtn, &QPushButton::clicked, this, &EditUserDict::onLoadUserDictClicked);
    connect(ui->leftList, &QListWidget::itemDoubleClicked, this, &EditUserDict::onItemDoubleClicked);
    connect(ui->leftList, &QListWidget::itemSelectionChanged,
            this, &EditUserDict::onItemSelectionChanged);
    connect(ui->rightList, &QListWidget::itemSelectionChanged,
            this, &EditUserDict::onItemSelectionChanged);
    connect(ui->editWordsCheckBox, &QCheckBox::clicked,
            this, &EditUserDict::onEditWordsCheckBoxClicked);

    // Nothing is selected yet, so both move buttons start disabled.
    onItemSelectionChanged();
    ui->editParent->hide();
    // setChecked does not emit clicked, hence the direct call that shows the edit area.
    // fileChanged is still false, so no file is read.
    ui->editWordsCheckBox->setChecked(true);
    onEditWordsCheckBoxClicked(true);
}

EditUserDict::~EditUserDict()
{
    delete d;
    delete ui;
}

// The language and keyboard go to the word entry dialog; both lists take the language's default
// font family at 11 points.
void EditUserDict::setLanguage(int language, int keyboard)
{
    d->language = language;
    d->keyboard = keyboard;
    const QFont font(Utils::defaultFontFamily(language), listFontPoints);
    ui->leftList->setFont(font);
    ui->rightList->setFont(font);
}

// The dialog closes only when the words were saved; on failure it stays open with the lists as
// they are.
void EditUserDict::accept()
{
    if (d->save())
        QDialog::accept();
}

// Makes the dialog the active window as it is shown.
void EditUserDict::showEvent(QShowEvent *event)
{
    QApplication::setActiveWindow(this);
    QDialog::showEvent(event);
}

void EditUserDict::onBrowseFileClicked()
{
    d->browseFile();
}

void EditUserDict::onAddClicked()
{
    d->addWord();
}

void EditUserDict::onRemoveClicked()
{
    d->removeSelected();
}

void EditUserDict::onClearClicked()
{
    ui->leftList->clear();
}

void EditUserDict::onSelectAllClicked()
{
    ui->leftList->selectAll();
}

void EditUserDict::onDeselectAllClicked()
{
    ui->rightList->clearSelection();
    ui->leftList->clearSelection();
}

void EditUserDict::onLoadUserDictClicked()
{
    d->loadUserDict();
}

void EditUserDict::onMoveRighBtnClicked()
{
    d->moveRight();
}

void EditUserDict::onMoveLeftBtnClicked()
{
    d->moveLeft();
}

void EditUserDict::onItemDoubleClicked(QListWidgetItem *item)
{
    d->editItem(item);
}

// Each move button is enabled only while its source list has a selection.
void EditUserDict::onItemSelectionChanged()
{
    ui->moveRightBtn->setEnabled(!ui->leftList->selectedItems().isEmpty());
    ui->moveLeftBtn->setEnabled(!ui->rightList->selectedItems().isEmpty());
}

// Switching editing on reads a file chosen while it was off. Switching it off hides the edit area
// but keeps the lists.
void EditUserDict::onEditWordsCheckBoxClicked(bool checked)
{
    if (checked && d->fileChanged)
        d->readChosenFile();
    ui->editParent->setVisible(checked);
}
