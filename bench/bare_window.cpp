// The yardstick of the start measurements: a bare Qt 6 window, built on the same machine with the
// same compiler and flags as the suite's programs. Built a second time with BARE_LABEL, it holds one
// line of text: what showing any text at all costs (the font configuration, the font, the
// accessibility bridge that a child widget wakes before its window is mapped).
#include <QApplication>
#include <QWidget>
#ifdef BARE_LABEL
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt"));
    window.resize(640, 480);
#ifdef BARE_LABEL
    QLabel label(QStringLiteral("Qt 6"), &window);
    label.move(20, 20);
#endif
    window.show();
    return application.exec();
}
