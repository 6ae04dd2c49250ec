/*
 * Walks an editor's document word by word and stops on each word the Utils object reports as
 * misspelled, marking it with an extra selection of its own and listing suggestions. setEditor()
 * picks the editor and the change field's language, and startCheck() starts the walk at the top.
 * Each button (ignore, add, change, change all) acts on the word on show, removes the mark and
 * calls checkNextWord() to go on. m_walkCursor holds the walk's place, and the editor's text
 * cursor is set to it, so that a change replaces the selected word.
 */
#include "editor/spellcheckdialog.h"
#include "ui_spellcheckdialog.h"

#include "editor/unicodekaeditor.h"
#include "editor/wholewordsearch.h"

#include "formats/textadmission.h"

#include "utils/utils.h"
#include "widgets/unicodelineedit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>

#include <algorithm>

namespace {

// Marks the editor's extra selection that is the dialog's own, so that the
// editor's other extra selections are left alone.
constexpr int highlightMarker = QTextFormat::UserProperty + 0x5C;

} // namespace

SpellCheckDialog::SpellCheckDialog(Utils *utils, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui::SpellCheckDialog)
    , m_utils(utils)
{
    ui->setupUi(this);
    connect(ui->suggestionsList, &QListWidget::itemDoubleClicked,
            this, &SpellCheckDialog::onSuggestionDoubleClicked);
    connect(ui->suggestionsList, &QListWidget::currentRowChanged,
            this, &SpellCheckDialog::onCurrentRowChanged);
    // Finishing an edit in the change field applies it as the Change button does.
    connect(ui->changeToLineEdit, &UnicodeLineEdit::editingFinished,
            this, &SpellCheckDialog::on_changePushButton_clicked);

    m_highlightFormat.setUnderlineColor(Qt::red);
    m_highlightFormat.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    // The marker property is what setHighlight() looks for to remove this dialog's mark and only
    // it.
    m_highlightFormat.setProperty(highlightMarker, true);
}

SpellCheckDialog::~SpellCheckDialog()
{
    setHighlight(false);
    delete ui;
}

void SpellCheckDialog::setEditor(UnicodeKaEditor *editor, int language, int keyboard)
{
    // The old editor loses its mark first, since setHighlight() only ever works on m_editor.
    if (m_editor != editor)
        setHighlight(false);
    m_editor = editor;
    ui->changeToLineEdit->setLanguage(language, keyboard);
}

void SpellCheckDialog::startCheck()
{
    if (!m_editor)
        return;
    m_currentWord.clear();
    // A fresh cursor at position 0 of the document, so the walk starts from the top.
    m_walkCursor = QTextCursor(m_editor->document());
    open();
    activateWindow();
    checkNextWord();
}

void SpellCheckDialog::reject()
{
    removeHighlight();
    QDialog::reject();
}

void SpellCheckDialog::closeEvent(QCloseEvent *event)
{
    // QDialog's handling rejects a visible dialog, which runs reject() here and removes the mark;
    // the event is then accepted either way.
    QDialog::closeEvent(event);
    event->accept();
}

void SpellCheckDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

bool SpellCheckDialog::checkNextWord()
{
    if (!m_editor)
        return true;
    // A loop, not a recursion: thousands of known words in a row must not
    // deepen the stack.
    for (;;) {
        // The wait cursor covers only the move to the next word and is restored before a word is
        // shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool found = selectNextWord();
        QApplication::restoreOverrideCursor();
        if (!found)
            break;
        if (showMisspelledWord())
            return true;
    }
    m_currentWord.clear();
    clearFields();
    // Hidden, not rejected: the mark is already gone, since each caller removed it before going
    // on.
    hide();
    QMessageBox::information(this, windowTitle(), tr("Done\t\t"));
    return true;
}

bool SpellCheckDialog::selectNextWord()
{
    // Collapses the previous word's selection, leaving the cursor at that word's end.
    m_walkCursor.clearSelection();
    for (;;) {
        // At the start, NextWord would skip the first word, so that word is selected in place.
        if (m_walkCursor.atStart())
            m_walkCursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        if (m_walkCursor.hasSelection())
            return true;
        const int before = m_walkCursor.position();
        if (!m_walkCursor.movePosition(QTextCursor::NextWord)
                && !m_walkCursor.movePosition(QTextCursor::NextBlock))
            return false;
        // A move that reports success without going forward would otherwise loop for ever.
        if (m_walkCursor.position() <= before)
            return false;
        m_walkCursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        if (m_walkCursor.hasSelection())
            return true;
    }
}

bool SpellCheckDialog::showMisspelledWord()
{
    // simplified() drops whitespace the word's selection may have taken along.
    m_currentWord = m_walkCursor.selectedText().simplified();
    // Without a word list every word counts as misspelled.
    if (m_utils && !m_utils->isMisspelled(m_currentWord)) {
        m_currentWord.clear();
        return false;
    }
    // The word's character format, which a change gives its replacement.
    m_savedFormat = m_walkCursor.charFormat();
    setHighlight(true);
    // The editor's cursor takes the word's selection, and the Change buttons replace through it.
    m_editor->setTextCursor(m_walkCursor);
    m_editor->ensureCursorVisible();

    ui->misSpelledLineEdit->setText(m_currentWord);
    ui->changeToLineEdit->setText(QString());
    ui->suggestionsList->clear();
    const QStringList suggestions = m_utils ? m_utils->suggestions(m_currentWord) : QStringList();
    // With no suggestions the user types one; otherwise selecting row 0 fills the change field
    // through onCurrentRowChanged().
    if (suggestions.isEmpty()) {
        ui->changeToLineEdit->setFocus(Qt::OtherFocusReason);
    } else {
        ui->suggestionsList->addItems(suggestions);
        ui->suggestionsList->setCurrentRow(0);
    }
    return true;
}

void SpellCheckDialog::clearFields()
{
    ui->changeToLineEdit->setText(QString());
    ui->suggestionsList->clear();
    ui->misSpelledLineEdit->clear();
}

void SpellCheckDialog::removeHighlight()
{
    setHighlight(false);
    // Only a word from this editor's document is put back as the editor's selection.
    if (m_editor && hasWordOnShow())
        m_editor->setTextCursor(m_walkCursor);
}

void SpellCheckDialog::setHighlight(bool on)
{
    if (!m_editor)
        return;
    // Any earlier mark of this dialog is dropped, so at most one is ever shown; the editor's other
    // extra selections stay.
    QList<QTextEdit::ExtraSelection> selections = m_editor->extraSelections();
    selections.erase(std::remove_if(selections.begin(), selections.end(),
                                    [](const QTextEdit::ExtraSelection &selection) {
                                        return selection.format.hasProperty(highlightMarker);
                                    }),
                     selections.end());
    if (on)
        selections.append({m_walkCursor, m_highlightFormat});
    m_editor->setExtraSelections(selections);
}

bool SpellCheckDialog::hasWordOnShow() const
{
    // After a switch to another editor, a word left from the previous document no longer counts as
    // on show.
    return !m_currentWord.isEmpty() && m_editor
            && m_walkCursor.document() == m_editor->document();
}

void SpellCheckDialog::onCurrentRowChanged(int row)
{
    Q_UNUSED(row)
    if (QListWidgetItem *item = ui->suggestionsList->currentItem())
        ui->changeToLineEdit->setText(item->text());
}

void SpellCheckDialog::on_ignorePushButton_clicked()
{
    if (!hasWordOnShow())
        return;
    if (m_utils)
        m_utils->ignoreWord(m_currentWord);
    removeHighlight();
    checkNextWord();
}

void SpellCheckDialog::on_ignoreAllPushButton_clicked()
{
    // Ignore All does the same as Ignore.
    on_ignorePushButton_clicked();
}

void SpellCheckDialog::on_addToDictionary_clicked()
{
    if (!hasWordOnShow())
        return;
    if (m_utils) {
        // The word goes both into the user dictionary and into the word list in use, so the rest
        // of this walk also takes it as known.
        m_utils->addToUserDictionary(m_currentWord, nullptr);
        m_utils->addWord(m_currentWord);
    }
    removeHighlight();
    checkNextWord();
}

// A change comes in through the document's one door, as a replacement of
// Find and Replace does: one that would make its paragraph longer than a
// document holds, or a character carry too many marks, is not made (a cut
// word would be a word the user did not ask for).
QString SpellCheckDialog::admitted(const QTextCursor &word, const QString &replacement, QString *reason) const
{
    const QString text = TextAdmission(word, UnicodeKaEditor::maxDocumentHeight()).admitText(replacement, reason);
    // The admitted text is returned only when no reason was given; a refusal gives an empty
    // string.
    return reason->isEmpty() ? text : QString();
}

void SpellCheckDialog::on_changePushButton_clicked()
{
    if (!hasWordOnShow())
        return;
    QString reason;
    const QString text = admitted(m_walkCursor, ui->changeToLineEdit->text(), &reason);
    if (!reason.isEmpty()) {
        // The word stays on show, for another change or to go on.
        QMessageBox::information(this, windowTitle(), tr("It was not changed.") + QLatin1Char(' ') + reason);
        return;
    }
    removeHighlight();
    // removeHighlight() has just set this cursor to the word's selection, so the insertion
    // replaces the word.
    QTextCursor cursor = m_editor->textCursor();
    cursor.insertText(text, m_savedFormat);
    checkNextWord();
}

void SpellCheckDialog::on_changeAllPushButton_clicked()
{
    if (!hasWordOnShow())
        return;
    removeHighlight();
    const QString replacement = ui->changeToLineEdit->text();
    int refused = 0;
    QString reason;
    // One undo step for the whole change. The search goes on after each new
    // text (or after the word where it could not come in), never above the
    // word on show and never around the end.
    QTextCursor block(m_editor->document());
    block.beginEditBlock();
    // The loop goes on only while the editor's cursor holds a selection, so it ends once a search
    // leaves nothing selected.
    while (m_editor->textCursor().hasSelection()) {
        QTextCursor cursor = m_editor->textCursor();
        QString refusal;
        const QString text = admitted(cursor, replacement, &refusal);
        if (refusal.isEmpty()) {
            cursor.insertText(text, m_savedFormat);
        } else {
            ++refused;
            // Only the last refusal's reason is kept for the message.
            reason = refusal;
            // Collapsing to the refused occurrence's end has the search go on after it, so it is
            // not found again.
            cursor.setPosition(cursor.selectionEnd());
            m_editor->setTextCursor(cursor);
        }
        WholeWordSearch::find(m_editor, m_currentWord, QTextDocument::FindWholeWords);
    }
    block.endEditBlock();
    if (refused > 0)
        QMessageBox::information(this, windowTitle(),
                                 tr("%1 occurrence(s) were not changed.").arg(refused) + QLatin1Char(' ') + reason);
    checkNextWord();
}

void SpellCheckDialog::onSuggestionDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    ui->changeToLineEdit->setText(item->text());
    // A double-click changes the word to the suggestion at once.
    on_changePushButton_clicked();
}

void SpellCheckDialog::on_closePushButton_clicked()
{
    // Goes through closeEvent(), and so through reject().
    close();
}
