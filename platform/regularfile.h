#ifndef YAVO_REGULARFILE_H
#define YAVO_REGULARFILE_H

#include <QString>

class QFile;

namespace Platform {

// How the programs open a file they read: a document, the user's word file,
// the QuickBytes file. Only a regular file is read: a folder cannot be, a
// device may never end, and a pipe or socket blocks the reader until another
// program writes. How large each kind of file may be is its reader's rule.
class RegularFile
{
public:
    RegularFile() = delete;

    // Why the path cannot be read as a file: it names something that is no
    // regular file. Looks at the file system entry only, so it never
    // blocks; empty when the path names a regular file or nothing at all.
    static QString kindRefusal(const QString &path);

    // Opens the file for reading when it is a regular file the program may
    // read. Does not wait on a pipe or device at its name, and judges what
    // it opened rather than what was there a moment before. Empty when the
    // file is open, else why it is not.
    static QString open(QFile *file);

    // Why the path cannot be opened for reading, named from the system's
    // answer: no permission, no such file, a loop of symbolic links, a name
    // the file system cannot hold. Empty when it can be opened.
    static QString openFailure(const QString &path);

    // Why a file system entry of the mode (st_mode) is no file to read;
    // empty for a regular file.
    static QString kindText(uint mode);

    // A size as the messages give it, for example "12.4 MB".
    static QString sizeText(qint64 bytes);
};

} // namespace Platform

#endif
