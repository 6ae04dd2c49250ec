#ifndef YAVO_STORABLETEXT_H
#define YAVO_STORABLETEXT_H

#include <QByteArray>
#include <QString>

// The characters a document may hold: those every format the word
// processor writes can carry and read back. DOCX and ODT are XML 1.0, which
// has no way to write a surrogate that is not half of a pair, U+FFFE,
// U+FFFF or a control character other than tab, line feed and carriage
// return: a parser refuses the whole file for one of them. Every reader and
// every paste lets only these in, each other character becoming U+FFFD, as
// the codecs do with bytes that are no character, so that the user sees
// where one was; the writers rely on it and check what they wrote.
class StorableText
{
public:
    StorableText() = delete;

    // Whether the code point (a whole character, not half of a pair) can
    // be stored.
    static bool isStorable(uint code);

    // The text with every character that cannot be stored replaced by
    // U+FFFD, one for each UTF-16 unit, so that lengths and positions stay.
    // The text itself (no copy) when there is none.
    static QString cleaned(const QString &text);

    // Why the bytes are no well-formed XML that the readers would take, as
    // the parser says; empty when they are.
    static QString xmlFault(const QByteArray &xml);
};

#endif
