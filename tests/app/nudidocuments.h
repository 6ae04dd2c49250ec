#ifndef YAVO_TESTS_NUDIDOCUMENTS_H
#define YAVO_TESTS_NUDIDOCUMENTS_H

#include "core/nuditoansi.h"
#include "formats/docxwriter.h"
#include "formats/formatmanager.h"
#include "formats/formatreader.h"
#include "formats/html_writer.h"
#include "formats/odtwriter.h"
#include "formats/rtfwriter.h"
#include "formats/txtwriter.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTextCodec>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <memory>
#include <random>

// Documents of Nudi-font Kannada, written by our own writers, and read back
// the way the converter reads them.
namespace NudiDocuments {

// "ಕನ್ನಡ ಕ" and "ಕ" in the Nudi font encoding, and what they convert to.
inline QString nudiText()
{
    return QString::fromLatin1("\x50\xC0\xA3\xC0\xDF\x71\xC0 \x50\xC0\n\x50\xC0");
}
inline QStringList unicodeBlocks()
{
    return { QStringLiteral("ಕನ್ನಡ ಕ"), QStringLiteral("ಕ") };
}

inline QStringList blockTexts(const QTextDocument &document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// Writes the document in the format the writer kind names: "txt",
// "txt-utf16", "rtf", "html", "odt", "fodt", "docx"; or the text of its
// paragraphs bare, without byte-order mark, as editors of other systems save
// it, line separators and no-break spaces as they are: "txt-windows" (the
// Western code page, lines ended by CR LF) and "txt-utf8". False when the
// writer failed.
inline bool write(const QString &path, const QString &kind, QTextDocument *document)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == QLatin1String("txt-windows") || kind == QLatin1String("txt-utf8")) {
        const QString text = blockTexts(*document).join(QLatin1Char('\n'));
        const QByteArray bytes = kind == QLatin1String("txt-utf8")
                ? text.toUtf8()
                : QTextCodec::codecForName("Windows-1252")->fromUnicode(QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
        return file.write(bytes) == bytes.size();
    }
    if (kind == QLatin1String("txt"))
        return TxtWriter("UTF-8").write(&file, document);
    if (kind == QLatin1String("txt-utf16"))
        return TxtWriter("UTF-16LE").write(&file, document);
    if (kind == QLatin1String("rtf"))
        return RtfWriter("CP1252").write(&file, document);
    if (kind == QLatin1String("html"))
        return html_writer("UTF-8").write(&file, document);
    if (kind == QLatin1String("odt"))
        return OdtWriter().write(&file, document);
    if (kind == QLatin1String("fodt")) {
        OdtWriter writer;
        writer.setFlatXml(true);
        return writer.write(&file, document);
    }
    if (kind == QLatin1String("docx"))
        return DocxWriter().write(&file, document);
    return false;
}

// Writes the Nudi text of nudiText() so.
inline bool write(const QString &path, const QString &kind)
{
    QTextDocument document;
    document.setPlainText(nudiText());
    return write(path, kind, &document);
}

// Reads a file through the format library as the converter does; returns
// the reader (its type, encoding and error) and fills the document.
inline std::unique_ptr<FormatReader> read(const QString &path, QTextDocument *document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<FormatReader> reader(FormatManager::createReader(&file, QFileInfo(path).suffix()));
    reader->cursor = QTextCursor(document);
    reader->readData(&file);
    return reader;
}

// A document of Nudi text drawn from the seed, mixing what users' documents
// hold: empty, short and long paragraphs; words of glyphs with subjoined
// consonants, Latin words, digits, punctuation, the avagraha, typographic
// quotes, text that is Unicode already and glyphs that convert to nothing; runs of spaces, tabs,
// no-break spaces and line breaks, or no space at all; formats that change
// between words and within them; headings, aligned paragraphs, list items,
// tables and images. The same seed gives the same document.
inline void buildRandom(QTextDocument *document, quint32 seed)
{
    struct Tables : NudiToAnsi
    {
        using NudiToAnsi::glyphList;
        using NudiToAnsi::subjoinedGlyphs;
    } tables;
    std::mt19937 random(seed);
    auto pick = [&random](int count) { return int(random() % unsigned(count)); };

    QVector<QTextCharFormat> formats(6);
    formats[1].setFontWeight(QFont::Bold);
    formats[2].setFontItalic(true);
    formats[3].setFontUnderline(true);
    formats[3].setForeground(Qt::red);
    formats[4].setFontPointSize(18);
    formats[5].setAnchor(true);
    formats[5].setAnchorHref(QStringLiteral("https://example.org/"));
    QVector<QTextBlockFormat> paragraphFormats(4);
    paragraphFormats[1].setAlignment(Qt::AlignCenter);
    paragraphFormats[1].setProperty(HeadingLevelProperty, 2);
    paragraphFormats[2].setAlignment(Qt::AlignRight);
    paragraphFormats[3].setIndent(2);
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture")), QImage(4, 4, QImage::Format_RGB32));

    const QStringList others{ QStringLiteral("Ra"), QStringLiteral("kSha"), QStringLiteral("sss"),
                              QStringLiteral("a^^b"), QStringLiteral("1990"), QStringLiteral("12"),
                              QStringLiteral("\u0C95\u0CA8\u0CCD\u0CA8\u0CA1"), QStringLiteral("\u201E"), QStringLiteral("\u201C\u20AC\u201D"),
                              QString::fromLatin1("\xF6\xF7"), QStringLiteral("\U0001F600"), QStringLiteral("x_y") };
    const QString punctuation = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    const QStringList spaces{ QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("\t"), QStringLiteral("\u00A0"),
                              QStringLiteral("\u2028"), QStringLiteral("\u3000"), QString() };
    auto word = [&] {
        switch (pick(6)) {
        case 0:
            return others.at(pick(others.size()));
        case 1:
            return QString(punctuation.at(pick(punctuation.size())));
        default: {
            QString glyphs;
            for (int s = pick(4); s >= 0; --s) {
                glyphs += tables.glyphList.at(pick(tables.glyphList.size()));
                if (pick(4) == 0)
                    glyphs += tables.subjoinedGlyphs.at(pick(tables.subjoinedGlyphs.size()));
            }
            return glyphs;
        }
        }
    };

    QTextCursor cursor(document);
    // One edit: a cursor outside one lays out the paragraph at every insertion.
    cursor.beginEditBlock();
    QTextCharFormat format;
    const int paragraphs = 1 + pick(25);
    for (int p = 0; p < paragraphs; ++p) {
        if (p > 0) {
            if (cursor.currentList() && pick(2) == 0)
                cursor.insertBlock();
            else
                cursor.insertBlock(paragraphFormats.at(pick(paragraphFormats.size())), formats.at(pick(formats.size())));
        }
        switch (pick(12)) {
        case 0:
            continue; // an empty paragraph
        case 1:
            cursor.createList(QTextListFormat::ListDecimal);
            break;
        case 2: {
            QTextTable *table = cursor.insertTable(1 + pick(2), 1 + pick(2));
            for (int cell = 0; cell < table->rows() * table->columns(); ++cell) {
                cursor = table->cellAt(cell / table->columns(), cell % table->columns()).firstCursorPosition();
                cursor.insertText(word() + QLatin1Char(' ') + word(), formats.at(pick(formats.size())));
            }
            cursor.movePosition(QTextCursor::End);
            continue;
        }
        default:
            break;
        }
        const int words = pick(8) == 0 ? 200 + pick(2000) : pick(16);
        for (int w = 0; w < words; ++w) {
            if (pick(3) == 0)
                format = formats.at(pick(formats.size()));
            if (pick(25) == 0) {
                QTextImageFormat image;
                image.setName(QStringLiteral("picture"));
                cursor.insertImage(image);
            }
            const QString text = word();
            if (text.size() > 1 && pick(4) == 0) {
                // A word across a change of format.
                const int cut = 1 + pick(text.size() - 1);
                cursor.insertText(text.left(cut), format);
                cursor.insertText(text.mid(cut), formats.at(pick(formats.size())));
            } else {
                cursor.insertText(text, format);
            }
            cursor.insertText(spaces.at(pick(spaces.size())), pick(3) == 0 ? formats.at(pick(formats.size())) : format);
        }
    }
    cursor.endEditBlock();
}

} // namespace NudiDocuments

#endif
