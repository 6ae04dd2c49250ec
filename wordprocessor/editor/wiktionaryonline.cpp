/*
 * Looks up a word on a wiki site through a MediaWiki client and shows the returned page as HTML. A
 * search starts from the search button, from finishing the entry, from searchWord, from a clicked
 * link that lies under the site's page prefix, or from a step back or forward through the history.
 * onSearchClicked appends each new word to m_history unless m_record is cleared.
 * stepThroughHistory clears it for the one search it starts, and every onSearchClicked call sets
 * it again.
 */
#include "editor/wiktionaryonline.h"
#include "ui_wiktionaryonline.h"

#include "editor/mediawiki.h"
#include "editor/wiktionarysite.h"
#include "editor/wordhistory.h"
#include "formats/htmlmarkup.h"

#include "utils/utils.h"

#include <QApplication>

// The client is a child of the dialog and goes with it; ui is a plain uic class, so the destructor
// deletes it.
WiktionaryOnline::WiktionaryOnline(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui::WiktionaryOnline)
    , m_client(new MediaWiki(this))
{
    ui->setupUi(this);
    ui->progressBar->hide();

    connect(ui->toolButton, &QToolButton::clicked, this, &WiktionaryOnline::onSearchClicked);
    connect(ui->plainTextEdit, &UnicodeLineEdit::editingFinished, this, &WiktionaryOnline::onSearchClicked);
    // MediaWiki::finished is overloaded, so QOverload picks the variant with one bool.
    connect(m_client, QOverload<bool>::of(&MediaWiki::finished), this, &WiktionaryOnline::onFinished);
    connect(ui->textBrowser, &QTextBrowser::anchorClicked, this, &WiktionaryOnline::onAnchorClicked);
    connect(ui->backwardButton, &QToolButton::clicked, this, &WiktionaryOnline::onBackwardClicked);
    connect(ui->forwardButton, &QToolButton::clicked, this, &WiktionaryOnline::onForwardClicked);

    ui->backwardButton->setEnabled(false);
    ui->forwardButton->setEnabled(false);
    // Closing the dialog deletes it, so a pointer held elsewhere is dangling after close.
    setAttribute(Qt::WA_DeleteOnClose);
}

WiktionaryOnline::~WiktionaryOnline()
{
    delete ui;
}

void WiktionaryOnline::setSite(const WiktionarySite &site)
{
    m_client->setSite(site);
}

void WiktionaryOnline::showEvent(QShowEvent *event)
{
    QApplication::setActiveWindow(this);
    QDialog::showEvent(event);
}

void WiktionaryOnline::setLanguage(int language, int keyboard)
{
    ui->plainTextEdit->setLanguage(language, keyboard);
    ui->plainTextEdit->setFocus(Qt::OtherFocusReason);
    ui->textBrowser->setFont(QFont(Utils::defaultFontFamily(language), 11));
    m_client->setLanguage(language);
}

void WiktionaryOnline::searchWord(const QString &word)
{
    // simplified() collapses runs of whitespace and trims the ends before the word is searched.
    ui->plainTextEdit->setText(word.simplified());
    ui->plainTextEdit->setFocus(Qt::OtherFocusReason);
    onSearchClicked();
}

void WiktionaryOnline::onSearchClicked()
{
    const QString text = ui->plainTextEdit->text();
    if (!text.isEmpty()) {
        ui->textBrowser->clear();
        // Selecting the word lets the next typed word replace it.
        ui->plainTextEdit->selectAll();
        ui->plainTextEdit->resetComposition();
        m_client->search(text);
        ui->progressBar->show();
        // Repeating the current word adds nothing to the history; the back button turns on once
        // there is an entry.
        if (m_record && text != m_currentWord) {
            m_history.append(text);
            ui->backwardButton->setEnabled(true);
        }
        m_currentWord = text;
    }
    // Set on every call, so only the search started from stepThroughHistory goes unrecorded.
    m_record = true;
}

void WiktionaryOnline::onFinished(bool)
{
    ui->progressBar->hide();
    // A page is read as an HTML file is, within the same bounds; one beyond
    // them shows why.
    const HtmlMarkup page(m_client->result());
    if (page.refusal().isEmpty())
        ui->textBrowser->setHtml(page.html());
    else
        ui->textBrowser->setPlainText(page.refusal());
}

void WiktionaryOnline::onAnchorClicked(const QUrl &link)
{
    const QString text = link.toString();
    const QString prefix = m_client->site().pageLinkPrefix(
            Utils::languageCode(ui->plainTextEdit->language()));
    if (prefix.isEmpty() || !text.startsWith(prefix))
        return;
    searchWord(QString(text).remove(prefix));
}

void WiktionaryOnline::onBackwardClicked()
{
    stepThroughHistory(-1);
}

void WiktionaryOnline::onForwardClicked()
{
    stepThroughHistory(+1);
}

void WiktionaryOnline::stepThroughHistory(int step)
{
    if (m_history.isEmpty())
        return;
    // The history buttons follow the reported position even when no target word exists; m_record
    // then stays cleared until the next search.
    const WordHistoryStep to(m_history, m_currentWord, step);
    updateHistoryButtons(to.position);
    m_record = false;
    if (to.hasTarget) {
        ui->plainTextEdit->setText(to.target);
        searchWord(to.target);
    }
}

void WiktionaryOnline::updateHistoryButtons(int index)
{
    ui->backwardButton->setEnabled(index > 0);
    // For 3 words: index 0 enables only forward, 1 enables both, 2 enables only back.
    ui->forwardButton->setEnabled(index < m_history.size() - 1);
}
