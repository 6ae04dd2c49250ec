/*
 * Carries "text/rtf" between Qt and the Windows clipboard format registered as "Rich Text Format".
 * Offering copies the bytes into one fixed block of global memory. Requesting accepts global
 * memory or a stream from the other program, both under the same size limit. Once GetData has
 * succeeded, the medium is released on every path.
 */
#include "formats/rtfclipboard.h"

#include "formats/documentlimits.h"

#include <QMimeData>

#include <cstring>

using namespace Platform;

namespace {

// The MIME type on Qt's side; every check in both directions compares against it.
const QString rtfMimeType = QStringLiteral("text/rtf");
// The size of the stack buffer each stream Read fills. A read shorter than this is taken as the
// stream's end.
constexpr unsigned long StreamBlockSize = 4096;

} // namespace

namespace RTF {

// Registers the format by name. `format` holds the id that every FORMATETC here carries and is
// compared against.
Clipboard::Clipboard()
    : format(registerMimeType(QStringLiteral("Rich Text Format")))
{
}

// What is offered: the content aspect, all of it (lindex -1), no target device, in global memory
// only.
FORMATETC Clipboard::offeringFormat() const
{
    FORMATETC formatetc;
    formatetc.cfFormat = format;
    formatetc.ptd = nullptr;
    formatetc.dwAspect = DVASPECT_CONTENT;
    formatetc.lindex = -1;
    formatetc.tymed = TYMED_HGLOBAL;
    return formatetc;
}

// When asking another program, a stream is accepted as well as global memory; convertToMime reads
// either.
FORMATETC Clipboard::requestingFormat() const
{
    FORMATETC formatetc = offeringFormat();
    formatetc.tymed = TYMED_HGLOBAL | TYMED_ISTREAM;
    return formatetc;
}

bool Clipboard::canConvertFromMime(const FORMATETC &formatetc, const QMimeData *mimeData) const
{
    return formatetc.cfFormat == format && mimeData && mimeData->hasFormat(rtfMimeType);
}

bool Clipboard::convertFromMime(const FORMATETC &formatetc, const QMimeData *mimeData, STGMEDIUM *pmedium) const
{
    if (!canConvertFromMime(formatetc, mimeData))
        return false;
    const QByteArray data = mimeData->data(rtfMimeType);
    // Sized exactly to the RTF. With pUnkForRelease null, the receiver of the medium owns the
    // handle and frees it.
    HGLOBAL memory = GlobalAlloc(GMEM_FIXED, std::size_t(data.size()));
    if (!memory)
        return false;
    // Empty RTF gives a zero-size block and nothing is copied into it.
    if (!data.isEmpty())
        std::memcpy(GlobalLock(memory), data.constData(), std::size_t(data.size()));
    GlobalUnlock(memory);
    pmedium->tymed = TYMED_HGLOBAL;
    pmedium->hGlobal = memory;
    pmedium->pstm = nullptr;
    pmedium->pUnkForRelease = nullptr;
    return true;
}

QVector<FORMATETC> Clipboard::formatsForMime(const QString &mimeType, const QMimeData *mimeData) const
{
    if (mimeType == rtfMimeType && mimeData && mimeData->hasFormat(rtfMimeType))
        return { offeringFormat() };
    return {};
}

bool Clipboard::canConvertToMime(const QString &mimeType, IDataObject *pDataObj) const
{
    if (mimeType != rtfMimeType || !pDataObj)
        return false;
    FORMATETC formatetc = requestingFormat();
    return pDataObj->QueryGetData(&formatetc) == S_OK;
}

QVariant Clipboard::convertToMime(const QString &mimeType, IDataObject *pDataObj, QVariant::Type) const
{
    if (!canConvertToMime(mimeType, pDataObj))
        return QVariant();

    FORMATETC formatetc = requestingFormat();
    STGMEDIUM medium;
    if (pDataObj->GetData(&formatetc, &medium) != S_OK)
        return QVariant();

    // More RTF than the clipboard may give is refused whole, since RTF cut
    // short reads as another document. A stream need never end: what it
    // gives is counted before it is held.
    QByteArray data;
    // The size is checked before anything is copied. A block over the limit leaves `data` empty,
    // so the result is an invalid QVariant.
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        const std::size_t size = GlobalSize(medium.hGlobal);
        if (size <= std::size_t(DocumentLimits::MaxClipboardRtfSize)) {
            data = QByteArray(static_cast<const char *>(GlobalLock(medium.hGlobal)), int(size));
            GlobalUnlock(medium.hGlobal);
        }
    } else if (medium.tymed == TYMED_ISTREAM && medium.pstm) {
        // The stream may not stand at its start.
        medium.pstm->Seek(0, STREAM_SEEK_SET, nullptr);
        char block[StreamBlockSize];
        for (;;) {
            unsigned long read = 0;
            // A short read may still carry bytes (S_FALSE); only a failure
            // or an empty read ends the data.
            if (FAILED(medium.pstm->Read(block, StreamBlockSize, &read)) || read == 0)
                break;
            // The whole is dropped, not cut. For example, a limit crossed in the third 4096-byte
            // block leaves nothing of the first two.
            if (data.size() + qint64(read) > DocumentLimits::MaxClipboardRtfSize) {
                data.clear();
                break;
            }
            data.append(block, int(read));
            if (read < StreamBlockSize)
                break;
        }
    }
    // Reached for either medium, and for any other tymed the call gave.
    ReleaseStgMedium(&medium);
    // Refused and truly empty data both come out as no data.
    return data.isEmpty() ? QVariant() : QVariant(data);
}

QString Clipboard::mimeForFormat(const FORMATETC &formatetc) const
{
    return formatetc.cfFormat == format ? rtfMimeType : QString();
}

} // namespace RTF
