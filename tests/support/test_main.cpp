// Test entry point shared by every test executable: a headless Qt application around GoogleTest.
#include "common/cpu.h"
#include "forms/testing.h"
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    common::clearUpperVectorState();
    // What the forms layer finds wrong during a test (an unexpected message box...) fails it.
    forms::testing::setFailureReporter([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    // A test that waits on real time is slow and depends on the machine's load.
    forms::testing::requireVirtualTime(true);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Leave without the libraries' exit-time destructors: Qt Multimedia's sample cache can deadlock
    // there when a sound was still being decoded as the last test ended.
    std::fflush(nullptr);
    std::_Exit(result);
}
