#include "formats/html_reader.h"

#include "formats/combiningruns.h"
#include "formats/documentfile.h"
#include "formats/htmlmarkup.h"
#include "private/htmlmarkruns_p.h"
#include "private/htmlparagraphwatch_p.h"
#include "private/unicodetext_p.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr qint64 ChunkSize = 16384;

} // namespace

html_reader::html_reader() = default;

int html_reader::type() const
{
    return HtmlType;
}

void html_reader::readData(QIODevice *device)
{
    m_markupHeld = 0;
    errorText = DocumentFile::textRefusal(device, DocumentFile::Html);
    if (!errorText.isEmpty())
        return;
    cursor.beginEditBlock();
    // Markup is parsed whole before it is cut, at paragraphs of the body
    // only: a tag cut at the edge of a piece would turn into text, and the
    // head's styles must reach every piece. Where a paragraph may be too
    // long, the markup read so far is looked at: once it is cut there, the
    // whole would be cut there too, and the rest is only counted. Each look
    // waits for the markup to double, so that they cost no more than one
    // look at the whole. The marks past their bound are counted in all of
    // the markup, held or not, for the reason to tell what the whole leaves
    // out.
    UnicodeTextReader reader(device, &encoding);
    HtmlParagraphWatch watch;
    HtmlMarkRuns marks;
    QString html;
    std::unique_ptr<HtmlMarkup> markup;
    qint64 nextLook = 0;
    bool longStretch = false;
    bool binary = false;
    while (!reader.atEnd()) {
        const QString text = reader.read(ChunkSize);
        if (reader.startedOver()) {
            // What was read as UTF-8 gives way to the text read anew.
            watch = HtmlParagraphWatch();
            marks = HtmlMarkRuns();
            html.clear();
            markup.reset();
            nextLook = 0;
            longStretch = false;
        }
        if (text.contains(QChar(0))) {
            binary = true;
            break;
        }
        marks.take(text);
        // What follows the cut is not held, but counted as it would have been.
        if (markup) {
            markup->countFollowing(text, reader.atEnd());
            QCoreApplication::processEvents();
            continue;
        }
        html += text;
        m_markupHeld = qMax<qint64>(m_markupHeld, html.size());
        QCoreApplication::processEvents();
        // A stretch seen while a look waits is looked at once it may be.
        longStretch = watch.sawLongStretch(html) || longStretch;
        if (longStretch && html.size() >= nextLook) {
            markup = std::make_unique<HtmlMarkup>(html, reader.atEnd() ? HtmlMarkup::Whole : HtmlMarkup::ReadSoFar);
            if (!markup->cutReason().isEmpty())
                continue;
            markup.reset();
            longStretch = false;
            nextLook = 2 * qint64(html.size());
        }
    }
    if (binary) {
        errorText = DocumentFile::binaryText();
    } else {
        if (!markup)
            markup = std::make_unique<HtmlMarkup>(html);
        html.clear();
        errorText = markup->refusal();
        if (errorText.isEmpty()) {
            markup->insert(cursor, [] { QCoreApplication::processEvents(); });
            QStringList reasons;
            if (!markup->cutReason().isEmpty())
                reasons << markup->cutReason();
            marks.finish();
            if (marks.removed() > 0)
                reasons << CombiningRuns::cutText(marks.removed());
            errorText = reasons.join(QLatin1Char(' '));
        }
    }
    if (errorText.isEmpty())
        errorText = reader.errorString();
    cursor.endEditBlock();
}
