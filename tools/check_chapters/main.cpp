// Stops the build on a chapter that is malformed, lacks a picture or does not fit its pages.

#include "chapters/book/chapter_check.h"
#include "runtime/core/files.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace tavin;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: check_chapters <folder that holds content/ and art/>\n";
        return 2;
    }
    files::setApplicationDirectory(arguments[1]);

    int exitCode = 0;
    for (int number = 1; number <= chapterCount; ++number) {
        try {
            checkChapter(files::localPath(chapterUrl(number)));
        } catch (const ChapterError& error) {
            std::cerr << error.what() << '\n';
            exitCode = 1;
        }
    }
    return exitCode;
}
