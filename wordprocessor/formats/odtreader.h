#ifndef YAVO_ODTREADER_H
#define YAVO_ODTREADER_H

#include "formats/officereader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSizeF>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QVector>
#include <QXmlStreamReader>

#include <memory>

class DocumentNotes;
class ZipPackage;

// Reads an OpenDocument text, zipped (.odt: "styles.xml" and "content.xml")
// or flat (.fodt): paragraph alignment, direction, indentation and heading
// level, and bold, italic, underline, strike-out and super/subscript. Tables
// become tables: rows, cells and their spans; pictures of the package
// become pictures at the size they are drawn. Notes follow the text.
class OdtReader : public OfficeReader
{
    Q_DECLARE_TR_FUNCTIONS(OdtReader)

public:
    OdtReader();
    ~OdtReader() override;

    int type() const override;
    void readData(QIODevice *device) override;

    static bool canRead(QIODevice *device);

    // Why the zipped document's parts, as another writer wrote them, are
    // not what the reader parses: no archive, or XML that is not well
    // formed (the parser's message). Empty when they are.
    static QString xmlFault(QIODevice *device);

private:
    struct Style
    {
        QTextBlockFormat blockFormat;
        QTextCharFormat charFormat;
        QStringList dependents;
    };

    void readZip(QIODevice *device);
    bool readManifest(const ZipPackage &zip, const QString &name);
    void readFlat(QIODevice *device);
    void readXml();
    void readStyleGroup();
    void readStyle();
    void readParagraphProperties(QTextBlockFormat &format);
    void readTextProperties(QTextCharFormat &format);
    void readText();
    BodyElement bodyElement() const override;
    TablePart tablePart() const override;
    RowPart rowPart() const override;
    qint64 readColumns() override;
    bool readsTables() const override;
    void readTableCell(TableGrid &grid) override;
    // A paragraph or a heading.
    void readParagraph() override;
    void readParagraph(int level);
    void readSpan();
    void readNote();
    void applyTextStyle();

    // The style of that name, entered empty when the table lacks it and the
    // styles are not yet at their limit; null otherwise.
    Style *findStyle(QHash<QString, Style> &table, const QString &name);

    QHash<QString, Style> m_paragraphStyles;
    QHash<QString, Style> m_textStyles;
    QTextBlockFormat m_initialBlockFormat;
    std::unique_ptr<DocumentNotes> m_notes;
    int m_handDowns;
};

#endif
