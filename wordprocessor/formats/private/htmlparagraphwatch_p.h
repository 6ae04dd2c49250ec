#ifndef YAVO_HTMLPARAGRAPHWATCH_P_H
#define YAVO_HTMLPARAGRAPHWATCH_P_H

#include "htmlscanner_p.h"

#include <QString>

// Follows HTML as it is read, for whether a paragraph of it may be longer
// than a document keeps. HtmlMarkup counts no more characters in a
// paragraph than stand between the tags that start or end the blocks around
// it (tags, white space and references count less; comments, scripts and
// style sheets nothing), so a reader need not look at the markup read so
// far until the watch has seen such a stretch.
class HtmlParagraphWatch
{
public:
    // Looks at what `html`, the markup read so far, has gained since the
    // last call. True when, since the last time it was, a stretch longer
    // than a paragraph may be came without a block's tag (the stretch at
    // the end counts as far as it goes).
    bool sawLongStretch(const QString &html);

private:
    // Where to look on, where the stretch being followed started, and where
    // the markup being read started.
    int m_position = 0;
    int m_stretchStart = 0;
    int m_markupStart = 0;
    HtmlScanner m_scanner;
    bool m_long = false;
};

#endif
