#ifndef YAVO_KANNADALETTERS_H
#define YAVO_KANNADALETTERS_H

#include <QString>
#include <QStringList>

// A spelling test's text written in Latin letters, as a text of a script the
// word list checks: each Latin letter becomes a Kannada consonant of its own,
// from KA on (a capital the same as its small letter: Kannada has no case),
// and everything else stays. Words keep their lengths and places, so the
// underlines a test expects stay where they were. Latin words themselves are
// never misspelled: no English word list is shipped.
inline QString kannadaLetters(const QString &latin)
{
    // The consonants of the Kannada block in order, without its unassigned
    // places.
    static const QString consonants = [] {
        QString all;
        for (char16_t c = 0x0C95; c <= 0x0CB9; ++c) {
            if (c != 0x0CA9 && c != 0x0CB4)
                all += QChar(c);
        }
        return all;
    }();

    QString text = latin;
    for (QChar &c : text) {
        if (c.unicode() < 0x80 && c.isLetter())
            c = consonants.at(c.toLower().unicode() - 'a');
    }
    return text;
}

inline QStringList kannadaLetters(const QStringList &latin)
{
    QStringList texts;
    for (const QString &text : latin)
        texts << kannadaLetters(text);
    return texts;
}

#endif
