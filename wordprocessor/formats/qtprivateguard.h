#ifndef YAVO_QTPRIVATEGUARD_H
#define YAVO_QTPRIVATEGUARD_H

#include <QByteArray>

// Qt's private classes may change in any release, patch releases
// included, and nothing stops a program built with one release from
// running with another. Every use of them in the suite (the editor's
// in-place layout, the spell check's underlines, the PDF text marks, the
// HTML importer's shared style sheet, whole fragments, incremental lists)
// asks here first and has a way through Qt's public API for when it may
// not: they run only where the Qt built with and the Qt running are both
// a release that use was checked against, line by line.
//
// YAVO_QT_PUBLIC_ONLY=1 in the environment takes the public way
// everywhere, as an unchecked Qt would: the tests run it so that it stays
// sound, and a user can fall back to it should a checked release misbehave.
//
// The zip classes of the DOCX and ODT files are Qt's private classes too,
// but are reached only through their exported functions, never their
// layout or inline members, so a patch release cannot break them unseen.
class QtPrivateGuard
{
public:
    // Whether Qt's private classes may be used in this run.
    static bool allowed();
    // Whether both releases are ones the uses here were checked against.
    static bool checkedAgainst(const QByteArray &builtWith, const QByteArray &running);
};

#endif // YAVO_QTPRIVATEGUARD_H
