// The least a Qt Widgets program can show: one empty main window the size of
// wavebend's drawing window. bench/window.sh measures wavebend against it.
// With the argument "text" the window shows one line of text, for a second
// reference: the fonts and text shaping that any word on screen brings in.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal window");
    if (QApplication::arguments().contains("text")) {
        window.setCentralWidget(new QLabel("Reflected % = 24.04"));
    }
    window.resize(512, 384);
    window.show();
    return QApplication::exec();
}
