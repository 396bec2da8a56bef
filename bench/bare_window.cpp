// The floors for the start-up benchmark, built with the same compiler, options and Qt as
// quellivar: an empty Qt 6 main window, or with "--text" one with a menu bar and a line of text,
// which makes it pay, as any real window does, for setting up fonts and drawing text.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
        window.setCentralWidget(new QLabel(QStringLiteral("A bare main window with a line of text.")));
    }
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
