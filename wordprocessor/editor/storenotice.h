#ifndef YAVO_STORENOTICE_H
#define YAVO_STORENOTICE_H

#include <QString>

class QWidget;

// Tells the user what went wrong with one of their stores or files (the
// search history, the user dictionary, the user's word file, the QuickBytes
// file) without stopping the program: the box waits beside the window while
// the user goes on without it, and goes with that window, so it never holds
// the program open at exit.
class StoreNotice
{
public:
    // Nothing is shown without a window to show it beside, nor an empty
    // text.
    static void show(QWidget *owner, const QString &text);
};

#endif
