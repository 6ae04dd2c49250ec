#include "app/mainwindow.h"

#include "platform/filenamecodec.h"
#include "platform/filesync.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    Platform::ignoreFileSizeLimitSignal();
    // File names, those on the command line too, are decoded and encoded
    // by the locale's codec: one that keeps every byte opens every file.
    QTextCodec::setCodecForLocale(new Platform::FileNameCodec);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QLatin1String("/libs/"));

    MainWindow window(nullptr);
    window.handleArguments(QCoreApplication::arguments());
    window.keepOnScreen();

    return app.exec();
}
