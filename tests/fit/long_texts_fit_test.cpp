// The longest texts a user's own data put on screen, at 100 % and at 125 %: a web address of a
// hundred characters in the settings, a quiz theme of its twenty characters, seen whole in the
// about boxes, the quiz editor and the quiz results view.
#include "common/fichepilote.h"
#include "common/ficheqcm.h"
#include "fit/program.h"
#include "forms/app.h"
#include "forms/filelistbox.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"
#include "launcher/accueil.h"
#include "launcher/bienvenue.h"
#include "launcher/etatlanceur.h"
#include "launcher/quiz/etatqcm.h"
#include "launcher/quiz/nouvelqcm.h"
#include "launcher/quiz/resultatqcm.h"
#include "refrigerants/diagrams/accueil427.h"
#include "refrigerants/frame/accueil.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"

#include <gtest/gtest.h>

namespace ft = forms::testing;
using fit::Program;

namespace {

// A hundred characters, with no blank to wrap at.
const QString kAdresse =
    QStringLiteral("https://www.centre-de-formation-des-techniciens-du-froid.example.org/kormilan/"
                   "documentation/v5/index");
// Twenty characters, as the quiz record stores a theme.
const QString kTheme = QStringLiteral("Détendeur et surchau");

struct LongTexts : Program {
    void SetUp() override {
        Program::SetUp();
        ASSERT_EQ(kAdresse.size(), 100);
        ASSERT_EQ(kTheme.size(), 20);
        forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Accueil"),
                                 QStringLiteral("SiteWeb"), kAdresse);
    }
    void startLauncher() {
        forms::app().setTitle(QStringLiteral("KORMILAN5"));
        launcher::reinitialiserEtat();
        launcher::reinitialiserEtatQCM();
        auto& main = forms::form<launcher::Bienvenue>();
        forms::setMainForm(&main);
        main.Show();
    }
};

TEST_P(LongTexts, TheAboutBoxesShowALongAddressWhole) {
    startLauncher();
    open<launcher::Accueil>();
    expectNone();
    launcher::reinitialiserEtat();
    startModule<refrigerants::DepartTV>(QStringLiteral("TAVERNO"), refrigerants::reinitialiserEtat);
    open<refrigerants::Accueil>();
    open<refrigerants::Accueil427>();
    expectNone();
    refrigerants::reinitialiserEtat();
}

TEST_P(LongTexts, AThemeOfTwentyCharactersIsShownWhole) {
    common::FicheReponseQCM r;
    r.NomUtilisateur = QStringLiteral("Léa Bonnet     ");
    r.NomQCM = QStringLiteral("QCM3      ");
    r.DateHeure = QStringLiteral("14/03/2024 - 10:00:00");
    r.NumQuestion = 12;
    r.Theme = kTheme;
    r.BonneReponse = QStringLiteral("a");
    r.ReponseUtilisateur = QStringLiteral("b");
    r.Points = 0;
    writeFile(QStringLiteral("Résultats/Léa Bonne 4031410000.KOR"), r.toBytes() + r.toBytes());
    startLauncher();

    launcher::etatQCM().NomFichierQCM = QStringLiteral("QCM1.kor");
    launcher::etatQCM().QuestionQCM.Theme = kTheme;
    open<launcher::NouvelQCM>();

    auto& view = forms::form<launcher::ResultatQCM>();
    view.Show();
    for (int i = 0; i < view.File1.ListCount(); ++i)
        if (view.File1.List(i).startsWith(QStringLiteral("Léa"))) view.File1.setListIndex(i);
    look(QStringLiteral("ResultatQCM"));
    EXPECT_EQ(view.ligne(2)[1]->Caption(), kTheme);
    view.Unload();
    expectNone();
    launcher::reinitialiserEtat();
    launcher::reinitialiserEtatQCM();
}

// A trainee's name of the fifteen letters a record holds, in the installation's status band.
TEST_P(LongTexts, TheInstallationsBandShowsANameOfFifteenLettersWhole) {
    QByteArray groupe = readFile(QStringLiteral("Groupes/DEMO.KM4"));
    groupe.replace(3, 15, "Mohammed Hamoud");
    writeFile(QStringLiteral("Groupes/DEMO.KM4"), groupe);
    forms::app().setTitle(QStringLiteral("VESTRAMO"));
    handOver(); // the demo group's first trainee, handed over to VESTRAMO by a launcher that runs
    common::FichePilote p = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
    p.NumUtilisateur = 1;
    writeFile(QStringLiteral("pilote.kor"), p.toBytes());
    installation::reinitialiserEtat();
    auto& main = forms::form<installation::Vestramo>();
    forms::setMainForm(&main);
    // The band's end, through each component name it writes beside the series left.
    for (int s = 2; s <= 107; s += 5)
        ft::at(s, [&, s] {
            EXPECT_EQ(main.Label2.Caption(), QStringLiteral("Mohammed Hamoud "));
            look(QStringLiteral("Vestramo at %1 s").arg(s));
        });
    ft::at(108, [&] {
        if (!forms::Ended() && main.Loaded()) ft::closeBox(main);
    });
    main.Show();
    expectNone();
    installation::reinitialiserEtat();
}

INSTANTIATE_TEST_SUITE_P(Scales, LongTexts, ::testing::Values(15, 12));

} // namespace
