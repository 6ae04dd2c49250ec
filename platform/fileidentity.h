#ifndef YAVO_FILEIDENTITY_H
#define YAVO_FILEIDENTITY_H

class QString;

namespace Platform {

// Whether two names stand for one file. While both exist, the system says
// so: the same file on the same device, whichever names lead to it (a
// relative one, one through "." or "..", a symbolic link, another hard
// link, or a name in other letter case on a file system that ignores case;
// on others, such names are other files). A name that leads to nothing
// stands for the file that would be made there: the same as another name
// only when their absolute, cleaned forms are equal, letter case counting.
bool sameFile(const QString &first, const QString &second);

} // namespace Platform

#endif
