#ifndef YAVO_WIDENEDLINES_H
#define YAVO_WIDENEDLINES_H

// Telugu set in the Kannada font, its words underlined one by one as the
// spell check does it without a word list: at some widths Qt's line breaking
// lets the last glyph of a line reach a little past the column, where its
// ink still fits, and widens the page by as much. For the tests of what the
// editor, its layout and its spell check make of that.

#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>

// Three paragraphs of Telugu words, as the script converter makes them of
// Kannada ones.
inline QString teluguParagraphs()
{
    return QString::fromUtf8(
    "ఆటగళన్ను డుబ్బో జమొ స్వర్ణ మాడదిరబహుదాగిదె మట్టదల్లిదె అంతఃపుర మరవెరడు రూపరేఖెయన్ను వర్గావణెయ తడె ఆడ్రియన్ జీవనక్కె తీరికొళ్ళువ సవాడ జాబ్స్ పరిగళిసల్పట్టిరువ లేసు ఝౌఝి మత్తు్ క్లార్క్స్‍బర్గ్ పరిచయిసలాగుత్తిదె పర్వతగళ వ్యాఖ్యిసుత్తదె కర్నల్లుగళ అసమర్పకవాద గాంధీజియవరింద అన్యగ్రహ శక్తవాగిరువ తునిసియా సురభి నరసింహస్వామియవరు అతిహెచ్చుబడాయిసిరువ బహుషః స్కాలిగర్ నియమవళిగళన్ను తోటగారికె దాదాభాయ్ భాలేకరనిగె సుఖద్ అక్షరశైలికడత పత్తెమాడిదె అల్లవో వర్గీకరణ మత్తు\n"
    "చంద్రన వ్యవస్థాపకవిల్ల బళసలాగుత్తిదెఆవృత్తి ఇడువంతహవు జేమ్స్‍టౌన్ లగోరి ట్యాబ్‌గళ జాయ్‌స్టిక్ క్రమవాగిద్దరె సదస్యరు ఆర్కైవ్‍ ముఖబెలె ఒప్పల్పట్టిరువ విఘ్రహయు మత్తు లాగింగన్ను జీకె ప్రియదర్శికా కట్టడద వికాసవాద్ అళవడికె ఆరిసుత్తదె మహాగని బ్యాక్‌ఎండ్ నవీకరిసలు అనుస్థాపిసికొండిద్దరె కోతియల్లగాళిపట వీక్షణాలయదల్లి మ్యాడెలీన్ తర్జుమెదారరిగె సాధనగళల్లి గయాద పద్మవిభూషణ యంత్రాంశగళు నిర్దేశాంకగళన్ను ఒట్టుగూడిసలు అష్టేనూ మెచ్చుగెయాగుత్తదె అనుసరిసుత్తా మత్తు్ స్పిరిట్ ప్లియదెస్ డొమైనిన సియెర్రా కారవారవన్ను\n"
    "ఒణగిహోదాగ ఉద్యానవనగళిగె దాళియల్లి సహయోజకగళిగె బదుకినింద క్రియాశీలవాద ముఖ్యపదగళు పావ్టకెట్ హరడికొండిరుత్తదె మత్తు తడెయుత్తిద్ద క్రీడా ఇండెంట్ ప్రోటోకాలన్ను గోవింద ఫ్రాంక్లిన్ సంరచిసలు బహళష్టిదె హ్యారిసన్ పుటవాగిరకూడదు్ తెరవుగొళసిదల్లి ఆగిరలిల్ల స్క్రిప్టినల్లి స్థళవిదె సంపర్కవిరువ తుంగభద్రె లెవెల్లుగళల్లిద్దాగ మత్తదర రద్దుగొళిసబేకే అప్పట శివశంకర జాతివర్గగళ తెరెసూచకవన్ను బీట్‍రైస్ మత్తు వ్యాఖ్యానిసి రాగభైరవ చలాయితవాయితెందరె సిగుత్తిత్తు పరిశీలిసువ్ గురుతిసలాద సంగ్రహిసువుదు లిఖితరూపద వార్షికోత్సవగళు చేంబర్");
}

inline QFont teluguParagraphsFont()
{
    return QFont(QStringLiteral("Noto Sans Kannada"), 14);
}

// A width of the text column from one number of pixels up to another, at
// which a line of the paragraphs with every word underlined reaches past it
// by half a pixel or more; 0 where none does.
inline int widenedColumn(int from = 250, int to = 450)
{
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    for (int column = from; column < to; ++column) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        // As a text edit has its document wrap.
        QTextOption wrap = doc.defaultTextOption();
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc.setDefaultTextOption(wrap);
        doc.setDefaultFont(teluguParagraphsFont());
        doc.setPlainText(teluguParagraphs());
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            QVector<QTextLayout::FormatRange> words;
            int at = 0;
            for (const QString &word : block.text().split(QLatin1Char(' '))) {
                words.append({at, int(word.size()), underline});
                at += word.size() + 1;
            }
            block.layout()->setFormats(words);
        }
        doc.setTextWidth(column);
        // A view rounds the page's width to whole pixels.
        if (doc.size().toSize().width() > column)
            return column;
    }
    return 0;
}

#endif
