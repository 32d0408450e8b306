// The least that a Qt program can do to fill the screen: the yardstick for Tavin's start.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setPalette(QColor(Qt::cyan));
    window.showFullScreen();
    return QApplication::exec();
}
