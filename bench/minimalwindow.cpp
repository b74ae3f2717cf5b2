// The least a Qt Widgets program can show: one empty main window the size of
// wavebend's drawing window. bench/window.sh measures wavebend against it.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal window");
    window.resize(512, 384);
    window.show();
    return QApplication::exec();
}
