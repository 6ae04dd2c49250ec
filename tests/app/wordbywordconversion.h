#ifndef YAVO_TESTS_WORDBYWORDCONVERSION_H
#define YAVO_TESTS_WORDBYWORDCONVERSION_H

#include "core/ansitounicode.h"
#include "core/nuditoansi.h"
#include "formats/docxwriter.h"
#include "formats/formatmanager.h"
#include "formats/formatreader.h"
#include "formats/html_writer.h"
#include "formats/odtwriter.h"
#include "formats/resourcedocument.h"
#include "formats/rtfwriter.h"
#include "formats/txtwriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVector>

#include <memory>

// The worker's conversion of a document as it was first written, kept as the
// reference of what a conversion makes: the words found with the cursor's
// word movement and replaced one cursor edit at a time, from the last of a
// paragraph to its first.
//
// Within a paragraph the text is cut where the cursor's word movement stops;
// each run of characters between white space is converted and takes the
// format of its own first character. White space, images and the separators
// between paragraphs, list items and table cells are left as they are.
namespace WordByWordConversion {

inline void convert(QTextDocument *document)
{
    const auto isKept = [](QChar c) { return c.isSpace() || c == QChar::ObjectReplacementCharacter; };
    NudiToAnsi nudiToAnsi;
    AnsiToUnicode ansiToUnicode;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.isEmpty())
            continue;
        const int base = block.position();

        QVector<int> cuts{ 0 };
        QTextCursor walker(block);
        while (walker.movePosition(QTextCursor::NextWord) && walker.block() == block
               && walker.position() - base < text.size())
            cuts << walker.position() - base;
        cuts << text.size();

        struct Run
        {
            int start;
            int end;
            QTextCharFormat format;
        };
        QVector<Run> runs;
        QTextBlock::iterator fragment = block.begin();
        for (int i = 0; i + 1 < cuts.size(); ++i) {
            int start = cuts.at(i);
            while (start < cuts.at(i + 1)) {
                while (start < cuts.at(i + 1) && isKept(text.at(start)))
                    ++start;
                int end = start;
                while (end < cuts.at(i + 1) && !isKept(text.at(end)))
                    ++end;
                if (end == start)
                    break;
                while (!fragment.atEnd()
                       && fragment.fragment().position() + fragment.fragment().length() <= base + start)
                    ++fragment;
                runs.append({ start, end, fragment.atEnd() ? QTextCharFormat() : fragment.fragment().charFormat() });
                start = end;
            }
        }

        for (int i = runs.size() - 1; i >= 0; --i) {
            const Run &run = runs.at(i);
            const QString word = text.mid(run.start, run.end - run.start);
            const QString converted = ansiToUnicode.convertWord(nudiToAnsi.convertWord(word));
            if (converted == word)
                continue;
            cursor.setPosition(base + run.start);
            cursor.setPosition(base + run.end, QTextCursor::KeepAnchor);
            cursor.insertText(converted, run.format);
        }
    }
    cursor.endEditBlock();
}

// What the worker wrote for a file, converted so: the file read by the
// reader of its type, converted, and written by the writer of the reader's
// type, in its encoding.
inline QByteArray convertFile(const QString &path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return QByteArray();
    const std::unique_ptr<FormatReader> reader(FormatManager::createReader(&input, QFileInfo(path).suffix().toLower()));
    const bool zipped = FormatReader::isZipArchive(&input);
    ResourceDocument document;
    document.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(path).toString());
    reader->cursor = QTextCursor(&document);
    reader->readData(&input);
    convert(&document);

    QBuffer output;
    output.open(QIODevice::WriteOnly);
    switch (reader->type()) {
    case FormatReader::TxtType:
        TxtWriter(reader->encoding).write(&output, &document);
        break;
    case FormatReader::RtfType:
        RtfWriter(reader->encoding).write(&output, &document);
        break;
    case FormatReader::OdtType: {
        OdtWriter writer;
        writer.setFlatXml(!zipped);
        writer.write(&output, &document);
        break;
    }
    case FormatReader::DocxType: {
        DocxWriter writer;
        writer.setFileSuffix(QFileInfo(path).suffix());
        writer.write(&output, &document);
        break;
    }
    case FormatReader::HtmlType:
        html_writer(reader->encoding).write(&output, &document);
        break;
    default:
        break;
    }
    return output.data();
}

} // namespace WordByWordConversion

#endif
