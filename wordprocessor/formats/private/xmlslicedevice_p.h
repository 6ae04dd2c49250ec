#ifndef YAVO_XMLSLICEDEVICE_P_H
#define YAVO_XMLSLICEDEVICE_P_H

#include "formats/documentlimits.h"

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
    enum State { Content, Opened, Bang, Tag, Comment, Instruction, CharacterData, Declaration, DeclarationOpened };

    bool fill();
    bool decideSlicing();
    void slice(const char *data, qint64 size);
    void insert(const char *marker, const char *data, qint64 at, qint64 *copied);
    void endText(State next);
    void decideBang(char c);
    void inDeclaration(char c);
    bool endsSection(char c, char repeated, int repeats);

    QIODevice *m_source;
    const int m_sliceSize;
    QByteArray m_in;
    QByteArray m_out;
    int m_outPos = 0;
    bool m_started = false;
    bool m_slicing = false;
    bool m_sourceDone = false;
    bool m_sourceFailed = false;

    State m_state = Content;
    // Where a comment or processing instruction returns to: the content, or
    // a document type declaration.
    State m_return = Content;
    qint64 m_run = 0;
    bool m_sawText = false;
    bool m_inReference = false;
    QByteArray m_opening;
    int m_closerSeen = 0;
    char m_quote = 0;
    int m_brackets = 0;
};

#endif
