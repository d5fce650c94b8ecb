// A module's write leaves a launch pending for another module. The trainee runs a module, then
// chooses another module's evaluation in the launcher, which writes the hand-over for it; the first
// module then writes its run (its close, the logout's signal). The hand-over record keeps the
// launcher's launch, byte for byte but the module's own `BipCoupe`, so that the module started next
// takes it and runs as the trainee's evaluation.
#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "forms/msgbox.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/paluvem.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "support/firstanswers.h"
#include "support/gridtiles.h"
#include "support/programroad.h"

#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace ft = forms::testing;

namespace {

struct PendingLaunch : road::ProgramRoad {
    QString module;
    QString moduleProgram() const override { return module.isEmpty() ? QStringLiteral("VESTRAMO") : module; }
    void resetModule() override {
        installation::reinitialiserEtat();
        basics::reinitialiserEtat();
        refrigerants::reinitialiserEtat();
    }
};

void pressPalundre(const char* key) {
    QTest::mouseClick(ft::widget(forms::form<basics::KMgene>().Toolbar1.Buttons(QLatin1String(key))),
                      Qt::LeftButton);
}

TEST_F(PendingLaunch, SurvivesTheWriteOfTheModuleThatRuns) {
    QByteArray launch; // the launcher's write for the next module, made during the run
    auto launcherStartsAnother = [&] {
        launch = demoHandOver(3);
        writeFile(QStringLiteral("pilote.kor"), launch);
    };
    const struct {
        const char* module;
        std::function<void()> run; // scores an answer, lets the launcher write, ends the run
    } cases[] = {
        // The solenoid valve's first question answered right, then the logout's signal.
        {"VESTRAMO",
         [&] {
             auto& w = forms::form<installation::Vestramo>();
             forms::setMainForm(&w);
             forms::closeAtSessionEnd();
             ft::at(2, [&] {
                 road::answerSolenoidValve(w);
                 launcherStartsAnother();
                 std::raise(SIGTERM);
             });
             w.Show();
         }},
        // The air-conditioning circuit's first measurement read right; FERMER 0.9 s after the
        // launcher's write.
        {"PALUNDRE",
         [&] {
             auto& w = forms::form<basics::KMgene>();
             forms::setMainForm(&w);
             w.Show();
             road::answerFirstMeasurement();
             launcherStartsAnother();
             ft::advance(0.9);
             ft::expectMsgBox(forms::vbYes);
             pressPalundre("FERMER");
         }},
        // Two tiles of the fluid grid right, then "Quitter": the grid's close writes its attempt
        // and reads the hand-over record again.
        {"TAVERNO",
         [&] {
             auto& w = forms::form<refrigerants::DepartTV>();
             forms::setMainForm(&w);
             w.Show();
             ft::choose(w.Menu_fluides);
             road::dropRightTiles(0, 2);
             launcherStartsAnother();
             ft::choose(w.Menu_quitter);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        module = QString::fromUtf8(c.module);
        handOver(2);
        const QByteArray group = readFile(groupFile(QStringLiteral("DEMO.KM4")));
        program(module, [&] {
            c.run();
            EXPECT_TRUE(ft::ended());
        });
        const QByteArray after = readFile(QStringLiteral("pilote.kor"));
        ASSERT_EQ(after.size(), common::FichePilote::kLength);
        ASSERT_EQ(launch.size(), common::FichePilote::kLength);
        EXPECT_EQ(after.left(16), launch.left(16)) << "the launch or its trainee was cleared";
        EXPECT_EQ(after.mid(18), launch.mid(18));
        // The run was written: the trainee's record changed.
        EXPECT_NE(readFile(groupFile(QStringLiteral("DEMO.KM4"))), group);
        writeFile(groupFile(QStringLiteral("DEMO.KM4")), group);
    }
}

} // namespace
