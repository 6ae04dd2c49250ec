#ifndef YAVO_XMLSLICEDEVICE_P_H
#define YAVO_XMLSLICEDEVICE_P_H

#include "formats/documentlimits.h"
#include "xmlscanner_p.h"

#include <QByteArray>
#include <QIODevice>

// Passes the XML of another device on, with its long runs of character data
// cut into slices: QXmlStreamReader gathers a text node whole before it
// reports it, so a paragraph of a hundred megabytes in one node would be
// held whole, twice over as UTF-16. A slice ends once it is `sliceSize`
// bytes long, before the next character that may start one, where an empty
// comment (or, in a section of character data, the end of the section and
// the start of a new one) is put in: the reader reports the slices one by
// one, and a reader that takes character data as it comes (and skips
// comments) reads the same text.
//
// A slice is only ended where both it and the next hold more than white
// space, so that readers that drop character data of white space alone drop
// none of it; and never inside a character or an entity reference. XML in
// an encoding other than UTF-8 passes unsliced.
class XmlSliceDevice : public QIODevice
{
public:
    static constexpr int SliceSize = DocumentLimits::TextSlice;

    explicit XmlSliceDevice(QIODevice *source, int sliceSize = SliceSize);

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;
    // Whether the source failed to give its bytes.
    bool sourceFailed() const { return m_sourceFailed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool fill();
    bool decideSlicing();
    void slice(const char *data, qint64 size);
    void insert(const char *marker, const char *data, qint64 at, qint64 *copied);

    QIODevice *m_source;
    const int m_sliceSize;
    QByteArray m_in;
    QByteArray m_out;
    int m_outPos = 0;
    bool m_started = false;
    bool m_slicing = false;
    bool m_sourceDone = false;
    bool m_sourceFailed = false;

    XmlScanner m_scanner;
    // Where the run of bytes being followed stands, how long it is so far,
    // whether it holds more than white space, whether it is in a reference,
    // and whether its last byte was ']'.
    XmlScanner::Place m_runPlace = XmlScanner::Markup;
    qint64 m_run = 0;
    bool m_sawText = false;
    bool m_inReference = false;
    bool m_afterBracket = false;
};

#endif
