#ifndef YAVO_FILENAMECODEC_H
#define YAVO_FILENAMECODEC_H

#include <QTextCodec>

namespace Platform {

// The codec for the locale that the word processor sets before anything
// decodes a file name (its command line too): UTF-8, and every byte that is
// not part of a UTF-8 character kept as a surrogate of its own, U+DC80 to
// U+DCFF, which encodes back to that byte. A file name is bytes to the
// system, whatever the locale says: Qt's own UTF-8 codec turns bytes that
// are no UTF-8 into U+FFFD, and the name so read names no file. Created
// with new, it belongs to Qt's list of codecs, as every codec does.
class FileNameCodec : public QTextCodec
{
public:
    FileNameCodec() = default;

    QByteArray name() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;
};

} // namespace Platform

#endif
