#ifndef YAVO_ODTCOMPLEXSCRIPT_H
#define YAVO_ODTCOMPLEXSCRIPT_H

#include <QByteArray>

// Office programs format complex-script text, Kannada and the other Indic
// scripts among it, by twins of the font attributes of their own:
// "fo:font-weight" alone leaves such text plain. Qt's OpenDocument writer
// writes the Western attributes only; this puts the twins beside them in a
// package it wrote.
namespace OdtComplexScript {

// The zipped OpenDocument text with "style:font-weight-complex",
// "style:font-style-complex" and "style:font-size-complex" beside every
// font weight, style and size of its content and styles that has no twin
// yet, its other entries as they were. A package that cannot be read whole
// is given back unchanged: it is still the document, without the twins.
QByteArray withTwins(const QByteArray &package);

} // namespace OdtComplexScript

#endif
