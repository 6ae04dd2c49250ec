/*
 * Follows the text of HTML, outside its tags, for runs of combining marks after a base character,
 * whether a mark is written as itself, as a surrogate pair or as a numeric reference, and reports
 * each mark past DocumentLimits::MaxCombiningMarks with its span. take() may be given the markup
 * in successive pieces and keeps its state between them; finish() ends a reference left open at
 * the last piece's end. bounded() passes a callback that copies the markup without the reported
 * spans.
 */
#include "private/htmlmarkruns_p.h"

#include "formats/combiningruns.h"
#include "formats/documentlimits.h"
#include "private/htmltags_p.h"

void HtmlMarkRuns::character(uint code, int from, int to, const std::function<void(int, int)> &excess)
{
    // Letters of every script pass the first test.
    if (code < 0x0300 || !CombiningRuns::extendsCluster(code)) {
        m_marks = 0;
        return;
    }
    // With a limit of two, "a" followed by four marks keeps two and reports the third and fourth.
    if (++m_marks <= DocumentLimits::MaxCombiningMarks)
        return;
    ++m_removed;
    if (excess)
        excess(from, to);
}

void HtmlMarkRuns::take(const QString &piece, const std::function<void(int, int)> &excess)
{
    const int n = piece.size();
    // Where a reference or surrogate begun in an earlier piece started, as
    // a place in this one.
    m_start -= m_lastSize;
    m_lastSize = n;
    for (int i = 0; i < n;) {
        const QChar c = piece.at(i);
        // Characters the scanner reads as markup never reach character(), so they leave the run's
        // count as it was.
        if (!m_scanner.inText()) {
            m_scanner.take(c);
            ++i;
            continue;
        }
        switch (m_state) {
        case State::Text:
            if (c == QLatin1Char('<')) {
                m_scanner.take(c);
            } else if (c == QLatin1Char('&')) {
                m_state = State::Ampersand;
                m_start = i;
            } else if (c.isHighSurrogate()) {
                m_state = State::HighSurrogate;
                m_start = i;
                m_code = c.unicode();
            } else {
                character(c.unicode(), i, i + 1, excess);
            }
            ++i;
            continue;
        case State::Ampersand:
            if (c == QLatin1Char('#')) {
                m_state = State::Hash;
                ++i;
                continue;
            }
            break;
        case State::Hash:
            if (c == QLatin1Char('x') || c == QLatin1Char('X')) {
                m_state = State::HexMark;
                m_hex = true;
                m_code = 0;
                ++i;
                continue;
            }
            m_hex = false;
            m_code = 0;
            Q_FALLTHROUGH();
        case State::HexMark:
            // No ++i here: the digit that moved the state to Digits is read again there as the
            // first digit.
            if (HtmlTags::digitValue(c, m_hex) >= 0) {
                m_state = State::Digits;
                continue;
            }
            break;
        case State::Digits: {
            const int value = HtmlTags::digitValue(c, m_hex);
            if (value >= 0) {
                // Leading zeros may make a reference as long as they like.
                m_code = qMin<uint>(m_code * (m_hex ? 16 : 10) + uint(value), 0x110000);
                ++i;
                continue;
            }
            const bool semicolon = c == QLatin1Char(';');
            m_state = State::Text;
            // Without a semicolon the reference ends before the character that ended it, which is
            // read again as text since i is not advanced.
            character(m_code, m_start, semicolon ? i + 1 : i, excess);
            if (semicolon)
                ++i;
            continue;
        }
        case State::HighSurrogate:
            m_state = State::Text;
            if (c.isLowSurrogate()) {
                character(QChar::surrogateToUcs4(char16_t(m_code), c.unicode()), m_start, i + 1, excess);
                ++i;
                continue;
            }
            // A high surrogate with no low one after it counts as its own code, and the character
            // after it is looked at again.
            character(m_code, m_start, i, excess);
            continue;
        }
        // An ampersand that starts no numeric reference is a character of
        // its own, and so are the "#" and "x" after it; the character that
        // ended it is looked at again.
        m_state = State::Text;
        character('&', m_start, m_start + 1, excess);
    }
}

void HtmlMarkRuns::finish(const std::function<void(int, int)> &excess)
{
    if (m_state == State::Digits)
        character(m_code, m_start, m_lastSize, excess);
    else if (m_scanner.inText())
        m_marks = 0;
    m_state = State::Text;
}

QString HtmlMarkRuns::bounded(const QString &html, qint64 *removed)
{
    HtmlMarkRuns runs;
    QString result;
    int copied = 0;
    // Each reported span is skipped: what lies between the last copy and its start is copied, and
    // copying resumes at its end.
    const auto cut = [&](int from, int to) {
        result += html.midRef(copied, from - copied);
        copied = to;
    };
    runs.take(html, cut);
    runs.finish(cut);
    *removed = runs.removed();
    // No span was reported, so the markup comes back as it was.
    if (copied == 0)
        return html;
    result += html.midRef(copied);
    return result;
}
