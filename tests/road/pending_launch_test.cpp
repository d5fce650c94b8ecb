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
#include "support/launcherroad.h"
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
        // The launch of the module the trainee chose next.
        launch = demoHandOver(3, module == QLatin1String("TAVERNO") ? QStringLiteral("VESTRAMO")
                                                                    : QStringLiteral("TAVERNO"));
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
        handOver(2, module);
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

// A hand-over belongs to the module it was written for and to the launcher that wrote it, while it
// runs. The launcher writes Hugo's evaluation of the installation module and waits its two seconds:
// the basics module started by hand then refuses to start and takes nothing; once the launcher is
// gone without a word (SIGKILL, a power cut), the installation module started by hand runs in
// training and leaves the launch as it is; started while the launcher runs, it is Hugo's evaluation.
TEST_F(PendingLaunch, IsTakenOnlyByItsModuleWhileItsLauncherRuns) {
    QByteArray pending;
    program(QStringLiteral("KORMILAN5"), [&] {
        ft::at(1.0, [&] { pending = readFile(QStringLiteral("pilote.kor")); });
        road::evaluate(&launcher::Bienvenue::MenuVestramoEvaluation, QStringLiteral("Hugo Lefèvre"),
                       QStringLiteral("456"));
    });
    ASSERT_EQ(common::FichePilote::fromBytes(pending).Lancement, 1);
    ASSERT_EQ(readFile(QStringLiteral("pilote.kor")), pending);
    const QByteArray group = readFile(groupFile(QStringLiteral("DEMO.KM4")));

    module = QStringLiteral("PALUNDRE");
    program(module, [&] {
        auto& w = forms::form<basics::KMgene>();
        forms::setMainForm(&w);
        ft::expectMsgBox(forms::vbOK);
        w.Show();
        ASSERT_EQ(ft::msgBoxes().size(), 1u);
        EXPECT_TRUE(ft::msgBoxes()[0].text.startsWith(QStringLiteral("Impossible de démarrer Palundre.")));
        EXPECT_TRUE(ft::ended());
    });
    EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), pending);

    module = QStringLiteral("VESTRAMO");
    QString user;
    for (bool launcherRuns : {false, true}) {
        SCOPED_TRACE(launcherRuns ? "the launcher runs" : "the launcher is gone");
        launcherRunning = launcherRuns;
        program(module, [&] {
            auto& w = forms::form<installation::Vestramo>();
            forms::setMainForm(&w);
            if (!launcherRuns) ft::expectMsgBox(forms::vbOK);
            ft::at(2, [&] {
                user = w.Label2.Caption().trimmed();
                ft::closeBox(w);
            });
            w.Show();
            if (!launcherRuns) {
                ASSERT_EQ(ft::msgBoxes().size(), 1u);
                EXPECT_TRUE(ft::msgBoxes()[0].text.startsWith(
                    QStringLiteral("VESTRAMO n’a pas été lancé par KORMILAN")));
            }
        });
        EXPECT_EQ(user, launcherRuns ? QStringLiteral("Hugo Lefèvre") : QStringLiteral("Entraînement"));
        if (!launcherRuns) {
            EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), pending);
        }
        EXPECT_EQ(readFile(groupFile(QStringLiteral("DEMO.KM4"))), group);
    }
    EXPECT_EQ(common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).Lancement, 0);
}

} // namespace
