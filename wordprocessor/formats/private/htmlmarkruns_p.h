#ifndef YAVO_HTMLMARKRUNS_P_H
#define YAVO_HTMLMARKRUNS_P_H

#include "htmlscanner_p.h"

#include <QChar>
#include <QString>

#include <functional>

// The runs of combining marks in the text of HTML markup, and the marks
// past their bound (CombiningRuns): marks written as themselves or as
// numeric character references. Tags are passed over, so that a run goes
// on through the elements that format its marks; comments, scripts, style
// sheets and titles hold no text. Markup may come in pieces
// cut anywhere (in a tag, a reference or a surrogate pair): the pieces find
// the marks the whole markup has, so that a reader that holds only part of
// a file still tells how many the whole leaves out.
class HtmlMarkRuns
{
public:
    // Follows the next piece of markup. `excess`, if given, is told where
    // each mark past the bound stands in the piece (from, to); a reference
    // begun in an earlier piece starts before it.
    void take(const QString &piece, const std::function<void(int, int)> &excess = {});
    // The markup has ended: a reference or a high surrogate at its very end
    // is what it is. `excess` as for take(), in the last piece.
    void finish(const std::function<void(int, int)> &excess = {});

    // The marks past their bound so far.
    qint64 removed() const { return m_removed; }

    // The markup without the marks past their bound; the markup itself when
    // it has none. *removed counts them.
    static QString bounded(const QString &html, qint64 *removed);

private:
    enum class State { Text, Ampersand, Hash, HexMark, Digits, HighSurrogate };

    // One character of text, code point `code`, standing from `from` to
    // `to` in the piece.
    void character(uint code, int from, int to, const std::function<void(int, int)> &excess);

    State m_state = State::Text;
    // Where the markup is outside text.
    HtmlScanner m_scanner;
    // In a reference or surrogate pair: where it started (in the last piece
    // taken), whether in hexadecimal, the code point its digits name so far
    // (the high surrogate).
    int m_start = 0;
    int m_lastSize = 0;
    bool m_hex = false;
    uint m_code = 0;
    int m_marks = 0;
    qint64 m_removed = 0;
};

#endif
