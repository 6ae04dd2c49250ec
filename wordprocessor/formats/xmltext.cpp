/*
 * Copies the text, replacing each character that starts a new paragraph when inserted with a
 * space, so the text stays one paragraph.
 */
#include "private/xmltext_p.h"

QString XmlText::toBlockText(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        switch (c.unicode()) {
        case 0x0A:
        case 0x0D:
        case 0x2029:
        // These two are the marks a QTextDocument puts where a frame starts and ends.
        case 0xFDD0:
        case 0xFDD1:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return result;
}
