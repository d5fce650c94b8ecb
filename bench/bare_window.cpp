// The yardstick of the start measurements: a bare Qt 6 window, built on the same machine with the
// same compiler and flags as the suite's programs.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt"));
    window.resize(640, 480);
    window.show();
    return application.exec();
}
