// The road from the launcher: its evaluation menu hands over the logged-in trainee, and the module
// started on that record shows the trainee's name, points and percent.
#include "windows_fixture.h"

#include "launcher/bienvenue.h"
#include "launcher/etatlanceur.h"

namespace t = forms::testing;

namespace {

using FromTheLauncher = BasicsWindowsTest;

TEST_F(FromTheLauncher, TheEvaluationMenuStartsPalundreOnTheTraineesRecord) {
    QFile::copy(QStringLiteral(SOURCE_DIR "/data/program/Groupes/DEMO.KM4"), path("Groupes/DEMO.KM4"));
    writeFile("pilote.kor", piloteBytes(0, 0, "DEMO.KM4"));
    writeFile("PALUNDRE", "#!/bin/sh\n");
    QFile(path("PALUNDRE")).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    launcher::reinitialiserEtat();

    // The launcher, with Hugo Lefèvre (trainee 2 of the demo group) logged in.
    auto& bienvenue = forms::form<launcher::Bienvenue>();
    bienvenue.Show();
    launcher::etat().NomConnecte = QStringLiteral("Hugo Lefèvre");
    launcher::etat().NumConnecte = 2;
    launcher::etat().GroupeConnecte = QStringLiteral("DEMO.KM4");
    t::choose(bienvenue.MenuPalundreEvaluation);
    ASSERT_EQ(t::started().size(), 1);
    EXPECT_EQ(t::started()[0], path("PALUNDRE"));
    bienvenue.Unload();
    launcher::reinitialiserEtat();

    // The module the launcher started.
    start();
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(panel(4), QStringLiteral("Hugo Lefèvre   "));
    EXPECT_EQ(panel(6), QStringLiteral("0"));
    EXPECT_EQ(panel(8), QStringLiteral(" 0 %"));
    EXPECT_EQ(bytes::get16(readFile("pilote.kor"), 0), 0); // the launch flag is cleared
    EXPECT_TRUE(t::msgBoxes().empty());
}

} // namespace
