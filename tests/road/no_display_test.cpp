// Each program started where no display can be opened: it says so in French and leaves with a
// failure status, as a program, not as a crash.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

TEST(NoDisplay, EachProgramLeavesWithAMessageAndAFailureStatus) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const char* program : {"KORMILAN5", "PALUNDRE", "VESTRAMO", "TAVERNO"}) {
        SCOPED_TRACE(program);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PROGRAM_DIR "/") + QString::fromLatin1(program), {});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "not ended by a signal";
        EXPECT_EQ(p.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromLatin1(program) +
                                  QString::fromUtf8(" : l'affichage graphique ne peut pas être ouvert")))
            << said.toStdString();
    }
}

} // namespace
