#include "launcher_fixture.h"

#include "common/cp1252.h"
#include "common/handover.h"
#include "forms/clock.h"
#include "forms/programs.h"
#include "launcher/grputili.h"
#include "launcher/login.h"
#include "launcher/login1.h"
#include "launcher/quiz/choixqcm.h"
#include "launcher/resgrp.h"

#include <vector>

using forms::testing::choose;
using forms::testing::click;
using forms::testing::expectMsgBox;
using forms::testing::started;
using forms::testing::type;

namespace {

struct LogIn : LauncherTest {
    launcher::Login& login() { return forms::form<launcher::Login>(); }
    launcher::Login1& password() { return forms::form<launcher::Login1>(); }
    // The trainee types his name, tabs to the code box (which looks the name up) and confirms.
    void enter(const QString& name, const QString& code) {
        login().txtUserName.SetFocus();
        type(login().txtUserName, name);
        forms::testing::key(login().txtUserName, 9);
        type(login().txtPassword, code);
        click(login().cmdOK);
    }
};

TEST_F(LogIn, ATraineeOfTheDemoGroupLogsInAndHisEvaluationGetsHisRecordNumber) {
    start();
    choose(mainWindow().MenuVestramoEvaluation);
    ASSERT_TRUE(login().isVisible());
    EXPECT_EQ(forms::ActiveForm(), &login());
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_EQ(login().File1.FileName(), QStringLiteral("DEMO.KM4"));
    ASSERT_EQ(login().List1.ListCount(), 20);
    // Sorted without regard to case; the blank slots first, names padded as stored.
    EXPECT_EQ(login().List1.List(17), QStringLiteral("Camille Durand "));
    EXPECT_EQ(login().List1.List(19), QStringLiteral("Léa Bonnet     "));
    EXPECT_FALSE(login().cmdOK.Enabled());

    const double t0 = forms::clock().Monotonic();
    common::FichePilote seen;
    forms::testing::at(1.0, [&] { seen = pilote(); });
    enter(QStringLiteral("hugo lefèvre  "), QStringLiteral("456"));

    ASSERT_EQ(started().size(), 1);
    EXPECT_EQ(started()[0], path("VESTRAMO"));
    EXPECT_GE(forms::clock().Monotonic() - t0, 2.0);
    EXPECT_EQ(seen.Lancement, 1); // written before the wait
    EXPECT_EQ(seen.NumUtilisateur, 2);
    EXPECT_EQ(launcher::etat().NomConnecte, QStringLiteral("Hugo Lefèvre   "));
    EXPECT_FALSE(forms::exists<launcher::Login>() && login().isVisible());
    EXPECT_TRUE(mainWindow().Enabled());
    EXPECT_TRUE(forms::testing::msgBoxes().empty());

    // What the module finds in the hand-over record.
    const auto handOver = common::takeHandOver(QStringLiteral("VESTRAMO"), true);
    EXPECT_TRUE(handOver.launched);
    EXPECT_TRUE(handOver.handOver.trainee.evaluation);
    EXPECT_EQ(handOver.handOver.trainee.userNumber, 2);
    EXPECT_TRUE(handOver.handOver.trainee.groupFile.endsWith(QStringLiteral("Groupes/DEMO.KM4")));

    // Logged in, the next evaluation starts without asking.
    forms::testing::clearRecords();
    choose(mainWindow().MenuPalundreEvaluation);
    EXPECT_EQ(started(), QStringList{path("PALUNDRE")});
    EXPECT_FALSE(forms::exists<launcher::Login>() && login().isVisible());
}

// Another trainee who logs in during the two seconds of a start starts nothing: the module started is
// the first trainee's, and the hand-over record still names his group and number.
TEST_F(LogIn, ASecondLogInDuringAPendingStartIsIgnored) {
    common::FicheUtilisateur zoe = record(QStringLiteral("GROUPE1.KM4"), 4);
    zoe.NomUtilisateur = common::fitted(QStringLiteral("Zoé Martin"), common::FicheUtilisateur::kNameWidth);
    zoe.CodeUtilisateur = QStringLiteral("321");
    writeRecord(QStringLiteral("GROUPE1.KM4"), 4, zoe);
    start();
    choose(mainWindow().MenuVestramoEvaluation);

    forms::testing::at(1.0, [&] {
        auto& files = login().File1;
        for (int i = 0; i < files.ListCount(); ++i)
            if (files.List(i) == QStringLiteral("GROUPE1.KM4")) forms::testing::clickItem(files, i);
        ASSERT_EQ(login().File1.FileName(), QStringLiteral("GROUPE1.KM4"));
        login().txtUserName.setText({});
        enter(QStringLiteral("Zoé Martin"), QStringLiteral("321"));
    });
    enter(QStringLiteral("Hugo Lefèvre"), QStringLiteral("456"));
    forms::testing::advance(3.0);

    EXPECT_EQ(started(), QStringList{path("VESTRAMO")});
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    EXPECT_EQ(pilote().groupName(), QStringLiteral("DEMO.KM4"));
    EXPECT_EQ(pilote().NumUtilisateur, 2);
    EXPECT_EQ(pilote().Lancement, 1);
    const auto handOver = common::takeHandOver(QStringLiteral("VESTRAMO"), true);
    EXPECT_TRUE(handOver.handOver.trainee.groupFile.endsWith(QStringLiteral("Groupes/DEMO.KM4")));
    EXPECT_EQ(handOver.handOver.trainee.userNumber, 2);
}

// A module whose program is missing: the user is told, and the hand-over record is as it was before
// the start, so that the module started by hand later is no evaluation.
TEST_F(LogIn, AFailedStartLeavesTheHandOverRecordAsItWas) {
    start();
    ASSERT_TRUE(QFile::remove(path("VESTRAMO")));
    ASSERT_TRUE(QFile::remove(path("PALUNDRE")));
    const common::FichePilote before = pilote();
    choose(mainWindow().MenuVestramoEvaluation);
    expectMsgBox(forms::vbOK);
    enter(QStringLiteral("Hugo Lefèvre"), QStringLiteral("456"));
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_TRUE(forms::testing::msgBoxes()[0].text.contains(QStringLiteral("VESTRAMO")));
    EXPECT_TRUE(started().isEmpty());
    EXPECT_EQ(pilote().Lancement, 0);
    EXPECT_EQ(pilote().NumUtilisateur, before.NumUtilisateur);
    EXPECT_FALSE(common::takeHandOver(QStringLiteral("VESTRAMO"), true).launched);

    // Logged in now, an evaluation and a training start fail the same way.
    for (auto* menu : {&mainWindow().MenuPalundreEvaluation, &mainWindow().MenuPalundreEntrainement}) {
        forms::testing::clearMsgBoxes();
        expectMsgBox(forms::vbOK);
        choose(*menu);
        EXPECT_EQ(forms::testing::msgBoxes().size(), 1u);
        EXPECT_EQ(pilote().Lancement, 0);
        EXPECT_EQ(pilote().NumUtilisateur, before.NumUtilisateur);
    }
}

// The module started by other means while the log-in is open, or during a start's wait: it is not
// started a second time, the user is told, and the hand-over record stays as it was before the start.
TEST_F(LogIn, AModuleStartedMeanwhileIsNotStartedAgainAndHandsNobodyOver) {
    // The record names the group already: the log-in's name lookup writes it again as it is.
    common::FichePilote earlier = pilote();
    earlier.NumUtilisateur = 1;
    earlier.NomGroupe = common::fitted(QStringLiteral("DEMO.KM4"), common::FichePilote::kGroupNameWidth);
    const QByteArray before = earlier.toBytes();
    writeFile("pilote.kor", before);
    start();
    auto startedByHand = [this] { forms::testing::record(QStringLiteral("started"), path("VESTRAMO")); };

    // While the trainee types his name and code.
    choose(mainWindow().MenuVestramoEvaluation);
    startedByHand();
    expectMsgBox(forms::vbOK);
    enter(QStringLiteral("Hugo Lefèvre"), QStringLiteral("456"));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("VESTRAMO est déjà ouvert.")});
    EXPECT_EQ(forms::testing::msgBoxes()[0].icon, forms::vbInformation);
    EXPECT_EQ(readFile("pilote.kor"), before);
    click(login().cmdCancel);
    forms::testing::exitProgram(path("VESTRAMO"));

    // During the two seconds of the logged-in trainee's start.
    forms::testing::clearMsgBoxes();
    forms::testing::at(1.0, startedByHand);
    expectMsgBox(forms::vbOK);
    choose(mainWindow().MenuVestramoEvaluation);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("VESTRAMO est déjà ouvert.")});
    EXPECT_EQ(started(), QStringList(2, path("VESTRAMO"))); // the two by hand alone
    EXPECT_EQ(readFile("pilote.kor"), before);
}

TEST_F(LogIn, APlainLogInAndTheQuizMenuOpenNoModule) {
    start();
    choose(mainWindow().MenuGestionNouvelUtilisateur);
    login().List1.setListIndex(19); // a click on "Léa Bonnet"
    EXPECT_EQ(login().txtUserName.Text(), QStringLiteral("Léa Bonnet     "));
    type(login().txtPassword, QStringLiteral("789"));
    click(login().cmdOK);
    EXPECT_TRUE(started().isEmpty());
    EXPECT_EQ(launcher::etat().NomConnecte, QStringLiteral("Léa Bonnet     "));
    EXPECT_EQ(pilote().NumUtilisateur, 3);
    EXPECT_EQ(pilote().Lancement, 0); // no module started: no launch flag left for one started by hand
    EXPECT_EQ(pilote().groupName(), QStringLiteral("DEMO.KM4"));

    // The quiz menu asks for a log-in when nobody is logged in; the right code names the trainee
    // and opens the quiz runner at once, and no module.
    launcher::reinitialiserEtat();
    launcher::etat().CheminGroupes = path("Groupes/");
    choose(mainWindow().MenuRepondreQCM);
    ASSERT_TRUE(login().isVisible());
    EXPECT_EQ(launcher::etat().CibleConnexion, QStringLiteral("QCMkm4.Show"));
    const double t0 = forms::clock().Monotonic();
    enter(QStringLiteral("Camille Durand"), QStringLiteral("123"));
    EXPECT_LT(forms::clock().Monotonic() - t0, 1.0);
    EXPECT_EQ(pilote().NumUtilisateur, 1);
    EXPECT_EQ(pilote().Lancement, 0);
    EXPECT_EQ(launcher::etat().NomConnecte, QStringLiteral("Camille Durand "));
    EXPECT_TRUE(started().isEmpty());
}

// Each wrong entry is refused with its message, hands nobody over and leaves the window open.
TEST_F(LogIn, WrongCodesBlankNamesAndUnknownNamesAreRefused) {
    QByteArray group = readFile(groupFile("DEMO.KM4"));
    group.replace(4 * 302, 18, "   Sans Code      "); // a name without a code
    writeFile(groupFile("DEMO.KM4"), group);
    struct Case {
        const char* name;
        const char* code;
        const char* message;
    } cases[] = {
        {"Léa Bonnet", "000", "Mot de passe non valide, réessayez !"},
        {"", "123", "Tapez votre nom, ou cliquez sur votre nom dans la liste."},
        {"   ", "", "Tapez votre nom, ou cliquez sur votre nom dans la liste."},
        {"Inconnu", "123", "Nom inconu, réessayez !"},
        {"Sans Code", "", "Aucun code n'est enregistré pour ce nom : demandez votre code au responsable."},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::testing::clearMsgBoxes();
        choose(mainWindow().MenuTavernoEvaluation);
        ASSERT_TRUE(login().isVisible());
        // A name refused when the code box takes the focus is refused again at OK.
        const bool nameRefused =
            QString::fromUtf8(c.message) != QStringLiteral("Mot de passe non valide, réessayez !");
        expectMsgBox(forms::vbOK);
        if (nameRefused && !QString::fromUtf8(c.name).trimmed().isEmpty()) expectMsgBox(forms::vbOK);
        enter(QString::fromUtf8(c.name), QString::fromUtf8(c.code));
        ASSERT_FALSE(forms::testing::msgBoxes().empty());
        const auto& box = forms::testing::msgBoxes().back();
        EXPECT_EQ(box.text, QString::fromUtf8(c.message));
        EXPECT_EQ(box.title, QStringLiteral("Contact"));
        EXPECT_TRUE(login().isVisible());
        EXPECT_TRUE(started().isEmpty());
        EXPECT_TRUE(launcher::etat().NomConnecte.isEmpty());
        click(login().cmdCancel);
    }
    EXPECT_EQ(pilote().Lancement, 0);
}

// A name that is not found forgets the trainee found before: his code no longer opens anything.
TEST_F(LogIn, AFailedLookupHandsOverNobody) {
    start();
    choose(mainWindow().MenuVestramoEvaluation);
    type(login().txtUserName, QStringLiteral("Camille Durand"));
    forms::testing::key(login().txtUserName, 9);
    EXPECT_EQ(launcher::etat().NumConnecte, 1);
    login().txtUserName.setText({});
    type(login().txtUserName, QStringLiteral("Personne"));
    type(login().txtPassword, QStringLiteral("123"));
    expectMsgBox(forms::vbOK);
    click(login().cmdOK);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Nom inconu, réessayez !")});
    EXPECT_EQ(launcher::etat().NumConnecte, 0);
    EXPECT_TRUE(started().isEmpty());
}

// The modules find the group by the 15 characters of the hand-over record: a longer name is refused.
TEST_F(LogIn, AGroupFileNameTooLongForTheHandOverRecordIsRefused) {
    QFile::rename(path(groupFile("DEMO.KM4")), path(groupFile("DEMONSTRATION.KM4")));
    start();
    choose(mainWindow().MenuGestionNouvelUtilisateur);
    ASSERT_EQ(login().File1.List(0), QStringLiteral("DEMONSTRATION.KM4"));
    expectMsgBox(forms::vbOK);
    expectMsgBox(forms::vbOK);
    enter(QStringLiteral("Camille Durand"), QStringLiteral("123"));
    ASSERT_EQ(boxTexts().size(), 2);
    EXPECT_TRUE(boxTexts()[1].startsWith(
        QStringLiteral("Le nom du fichier de groupe « DEMONSTRATION.KM4 » a plus de 15")));
    EXPECT_TRUE(launcher::etat().NomConnecte.isEmpty());
    EXPECT_EQ(pilote().groupName(), QString());
}

// Every one of the twenty lines of a group can log in, the last one too; of two equal names the lower
// line wins.
TEST_F(LogIn, EveryLineLogsInAndTheFirstOfTwoEqualNamesWins) {
    struct Case {
        std::vector<int> lines; // where "Zoé Martin" stands
        int found;
    } cases[] = {{{20}, 20}, {{19}, 19}, {{7, 20}, 7}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        std::vector<common::FicheUtilisateur> kept;
        for (int line : c.lines) {
            kept.push_back(record("DEMO.KM4", line));
            auto zoe = kept.back();
            zoe.NomUtilisateur =
                common::fitted(QStringLiteral("Zoé Martin"), common::FicheUtilisateur::kNameWidth);
            zoe.CodeUtilisateur = QStringLiteral("321");
            writeRecord("DEMO.KM4", line, zoe);
        }
        launcher::reinitialiserEtat();
        launcher::etat().CheminGroupes = path("Groupes/");
        choose(mainWindow().MenuGestionNouvelUtilisateur);
        enter(QStringLiteral("zoé martin"), QStringLiteral("321"));
        EXPECT_TRUE(forms::testing::msgBoxes().empty());
        EXPECT_EQ(launcher::etat().NomConnecte, QStringLiteral("Zoé Martin     "));
        EXPECT_EQ(pilote().NumUtilisateur, c.found);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            writeRecord("DEMO.KM4", c.lines[i], kept[i]);
    }
}

TEST_F(LogIn, TheCodeIgnoresCaseAndTrailingBlanks) {
    auto r = record("DEMO.KM4", 1);
    r.CodeUtilisateur = QStringLiteral("ab ");
    writeRecord("DEMO.KM4", 1, r);
    start();
    choose(mainWindow().MenuGestionNouvelUtilisateur);
    enter(QStringLiteral("CAMILLE DURAND"), QStringLiteral("AB"));
    EXPECT_EQ(launcher::etat().NomConnecte, QStringLiteral("Camille Durand "));
}

TEST_F(LogIn, WithoutAnyGroupFileTheLogInSaysSoAndLetsNobodyIn) {
    for (const char* g : {"DEMO.KM4", "GROUPE1.KM4", "GROUPE2.KM4"})
        QFile::remove(path(groupFile(g)));
    start();
    expectMsgBox(forms::vbOK);
    choose(mainWindow().MenuGestionNouvelUtilisateur);
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts()[0].startsWith(QStringLiteral("Aucun groupe")));
    EXPECT_EQ(login().List1.ListCount(), 0);
    expectMsgBox(forms::vbOK);
    expectMsgBox(forms::vbOK);
    enter(QStringLiteral("Camille Durand"), QStringLiteral("123"));
    EXPECT_TRUE(launcher::etat().NomConnecte.isEmpty());
    EXPECT_FALSE(QFile::exists(path(groupFile("DEMO.KM4"))));
}

TEST_F(LogIn, TheBackgroundIsAGreyGradient) {
    start();
    choose(mainWindow().MenuGestionNouvelUtilisateur);
    const auto& items = login().items();
    ASSERT_GT(items.size(), 100u);
    EXPECT_EQ(items.front().color, forms::RGB(245, 245, 245));
    EXPECT_EQ(items.front().y, -1);
    EXPECT_EQ(items.back().color, forms::RGB(135, 135, 135));
    EXPECT_EQ(items.back().y2, 5070 + 1);
    for (size_t i = 1; i < items.size(); ++i) {
        EXPECT_EQ(items[i].y, items[i - 1].y2 - 1); // no gap between the bands
        EXPECT_EQ(items[i].color.r, items[i - 1].color.r - 1);
    }
    click(login().cmdCancel);

    choose(mainWindow().MenuGestionModifierListe);
    const auto& boxes = password().items();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].color, forms::RGB(245, 245, 245));
    EXPECT_EQ(boxes[1].color, forms::RGB(190, 190, 190));
    EXPECT_EQ(boxes[2].color, forms::RGB(135, 135, 135));
    EXPECT_EQ(boxes[2].x2, 1);
}

TEST_F(LogIn, TheManagerPasswordOpensWhatTheLastMenuAsked) {
    setPassword("CHEF        ");
    start();
    choose(mainWindow().MenuGestionModifierListe);
    EXPECT_TRUE(password().isVisible());
    EXPECT_EQ(password().Caption(), QStringLiteral(" Programme réservé au responsable."));
    EXPECT_TRUE(mainWindow().Enabled()); // its menus stay usable
    EXPECT_EQ(password().txtPassword.PasswordChar(), QStringLiteral("#"));

    expectMsgBox(forms::vbOK);
    type(password().txtPassword, QStringLiteral("chefs"));
    click(password().cmdOK);
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::msgBoxes()[0].text, QStringLiteral("Mot de passe non valide, réessayez !"));
    EXPECT_EQ(forms::testing::msgBoxes()[0].title, QStringLiteral("Connexion"));
    EXPECT_TRUE(password().isVisible());

    // A menu chosen while the box is open decides what it opens.
    choose(mainWindow().MenuGestionVoirResultat);
    password().txtPassword.setText({});
    type(password().txtPassword, QStringLiteral("chef"));
    click(password().cmdOK);
    EXPECT_FALSE(forms::exists<launcher::Login1>() && password().isVisible());
    ASSERT_TRUE(forms::exists<launcher::ResGrp>());
    EXPECT_TRUE(forms::form<launcher::ResGrp>().isVisible());
    forms::testing::choose(forms::form<launcher::ResGrp>().Menu_Fermer);

    choose(mainWindow().MenuCréerQCM);
    type(password().txtPassword, QStringLiteral("CHEF"));
    click(password().cmdOK);
    EXPECT_EQ(launcher::etat().EditionQCM, 0);
    EXPECT_FALSE(forms::exists<launcher::GrpUtili>());
    ASSERT_TRUE(forms::exists<launcher::ChoixQCM>());
    EXPECT_TRUE(forms::form<launcher::ChoixQCM>().isVisible());
    click(forms::form<launcher::ChoixQCM>().B_Anuler);

    choose(mainWindow().MenuBilanQCM);
    click(password().cmdCancel);
    choose(mainWindow().MenuGestionModifierListe);
    type(password().txtPassword, QStringLiteral("chef"));
    click(password().cmdOK);
    ASSERT_TRUE(forms::exists<launcher::GrpUtili>());
    EXPECT_TRUE(forms::form<launcher::GrpUtili>().isVisible());
    EXPECT_FALSE(mainWindow().Enabled());
}

} // namespace
