// The floor for the start-up benchmark: a Qt 6 main window with nothing in it, built with the
// same compiler, options and Qt as quellivar.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
