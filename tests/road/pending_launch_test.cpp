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

    // The hand-over of an evaluation of the demo group's trainee `number`, as the launcher writes it.
    QByteArray handOver(int number) const {
        auto pilote = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
        pilote.Lancement = 1;
        pilote.NumUtilisateur = static_cast<qint16>(number);
        pilote.NomGroupe = common::fitted(QStringLiteral("DEMO.KM4"), common::FichePilote::kGroupNameWidth);
        return pilote.toBytes();
    }
};

void pressPalundre(const char* key) {
    QTest::mouseClick(ft::widget(forms::form<basics::KMgene>().Toolbar1.Buttons(QLatin1String(key))),
                      Qt::LeftButton);
}

TEST_F(PendingLaunch, SurvivesTheWriteOfTheModuleThatRuns) {
    QByteArray launch; // the launcher's write for the next module, made during the run
    auto launcherStartsAnother = [&] {
        launch = handOver(3);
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
                 ft::fixRandom({0.1, 0.1, 0.1, 0.1});
                 ft::click(w.ImClicVem);
                 auto& q = forms::form<installation::PaluVem>();
                 ft::click(*q.cases()[3]);
                 ft::click(q.B_OK);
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
             basics::etat().EtapeExercice = 1; // the elementary circuit taken as done
             basics::ModGene::ActiverSuite();
             ft::fixRandom({0.55});
             pressPalundre("SUITE");
             auto& clim = forms::form<basics::CirClim>();
             for (int i = 0; i < 400 && clim.attente() != basics::CirClim::Attente::Posee; ++i)
                 ft::advance(0.05);
             ASSERT_EQ(clim.attente(), basics::CirClim::Attente::Posee);
             const int n = basics::etat().TypeQuestion;
             ft::type(clim.Reponse(n), QString::number(basics::CirClim::Attendue(n)));
             ft::key(clim.Reponse(n), 13);
             ft::advance(2); // its verdict's pause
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
        writeFile(QStringLiteral("pilote.kor"), handOver(2));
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
