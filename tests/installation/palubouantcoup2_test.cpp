// The suction accumulator's sizing: every charge and refrigerant drawn can be answered, the
// volume set on its reversed scroll bar is judged within 2 %, the answer box shows what was
// expected, and the window, which leaves the main window live, leaves an open question's own
// points and text alone.
#include "installation_fixture.h"

#include "installation/exercises/bouteilleanticoups1.h"
#include "installation/exercises/palubouantcoup2.h"
#include "installation/frame/message.h"
#include "installation/frame/textes.h"
#include "sharedwindows/calculator.h"

using installation::PaluBouAntCoup2;
using namespace Qt::StringLiterals;

namespace {

std::vector<int> acceptees(int charge, int fluide) {
    std::vector<int> r;
    const float attendu = PaluBouAntCoup2::volumeAttendu(charge, fluide);
    for (int v = 0; v <= PaluBouAntCoup2::kHaut; ++v)
        if (PaluBouAntCoup2::volumeJuste(attendu, v)) r.push_back(v);
    return r;
}

TEST(AccumulatorSizing, EveryChargeAndRefrigerantHasAnAcceptedPosition) {
    // Half the charge as liquid at 25 degC: the liquid's specific volume of each refrigerant drawn,
    // dm3/kg (1 R 134a, 2 R 404a, 3 R 22).
    const float kFacteur[3] = {0.828f, 0.958f, 0.837f};
    for (int charge = 10; charge <= 29; ++charge)
        for (int fluide = 1; fluide <= 3; ++fluide)
            EXPECT_FLOAT_EQ(PaluBouAntCoup2::volumeAttendu(charge, fluide),
                            static_cast<float>(charge * kFacteur[fluide - 1] / 2))
                << charge << " kg, fluid " << fluide;
    for (int charge = 10; charge <= 29; ++charge)
        for (int fluide = 1; fluide <= 3; ++fluide)
            EXPECT_FALSE(acceptees(charge, fluide).empty()) << charge << " kg, fluid " << fluide;
    // The Part's own cases: 20 kg of R 22 is 8.37 dm3, only 36 (8.3721) lies within 2 %; 25 kg
    // of R 134a is 10.35, 44 and 45 are both right. 11 kg of R 134a (4.554) falls between two
    // positions: the nearer, 20 (4.651), is taken; 28 and 29 kg of R 404a lie near the top.
    EXPECT_EQ(acceptees(20, 3), std::vector<int>{36});
    EXPECT_EQ(acceptees(25, 1), (std::vector<int>{44, 45}));
    EXPECT_EQ(acceptees(11, 1), std::vector<int>{20});
    EXPECT_EQ(acceptees(28, 2), (std::vector<int>{57, 58}));
    EXPECT_EQ(acceptees(29, 2), (std::vector<int>{59, 60}));
    EXPECT_NEAR(PaluBouAntCoup2::volumeAttendu(10, 1), 4.14, 0.001);
    EXPECT_NEAR(PaluBouAntCoup2::volumeAttendu(29, 2), 13.891, 0.001);
}

struct Accumulateur : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
    PaluBouAntCoup2& w() { return forms::form<PaluBouAntCoup2>(); }
    // The draws that give a charge (10 to 29) and a refrigerant (1 to 3).
    static std::vector<double> tirage(int charge, int fluide) {
        return {(charge - 10 + 0.5) / 20, (fluide - 1 + 0.5) / 3};
    }
    // The volume set as the trainee sets it, dragging the thumb (the top is the largest).
    void regler(int valeur) {
        w().VScroll1.dragTo(PaluBouAntCoup2::kHaut - valeur);
        w().VScroll1.endDrag();
    }
    // OK pressed; the answer box's text is read and the box closed after `boite` seconds.
    QString confirmer(double boite = 1) {
        QString texte;
        ft::at(boite, [&] {
            auto& m = forms::form<installation::Message>();
            texte = m.Label1.Caption();
            EXPECT_FALSE(w().Enabled());
            ft::click(m.B_OK);
        });
        ft::click(w().B_OK);
        return texte;
    }
};

TEST_F(Accumulateur, ARightVolumeEarnsTenAndTheBoxShowsTheExpectedVolume) {
    ft::fixRandom(tirage(20, 3));
    run([&] {
        forms::form<installation::PaluBouAntCoup2>().Show();
        EXPECT_TRUE(main().Enabled());
        EXPECT_FALSE(main().B_Fermer.Enabled());
        EXPECT_FALSE(main().Image7.Visible());
        EXPECT_EQ(main().LabFluide.Caption(), u" R 22"_s);
        EXPECT_EQ(e().PaluBouAntCoup2Ouvert, -1);
        const QStringList enonce = w().printedTexts();
        ASSERT_GE(enonce.size(), 2);
        EXPECT_EQ(enonce[0], u"L’installation ci-contre contient une charge de "_s);
        EXPECT_TRUE(enonce[1].startsWith(u"20 kg de fluide frigorigène."_s)) << enonce[1].toStdString();
        EXPECT_FALSE(w().B_OK.Enabled());
        regler(35);
        EXPECT_EQ(w().Label1.Caption(), u" Volume = 08,14 dm3 "_s);
        regler(36);
        EXPECT_EQ(w().Label1.Caption(), u" Volume = 08,37 dm3 "_s);
        ASSERT_TRUE(w().B_OK.Enabled());
        ft::at(0.5, [&] { EXPECT_TRUE(main().ImRire.Visible()); });
        EXPECT_EQ(confirmer(), u" Volume = 08,37 dm3 "_s);
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        EXPECT_EQ(ft::played(), QStringList{path(u"Son/SonMM.wav"_s)});
        EXPECT_FALSE(w().VScroll1.Enabled() || w().B_OK.Enabled() || w().B_Calculatrice.Enabled());
        ASSERT_TRUE(w().B_Suite.Enabled());
        // "&Suite": the notes pages take the main window until they close.
        ft::click(w().B_Suite);
        auto& notes = forms::form<installation::BouteilleAntiCoups1>();
        EXPECT_TRUE(notes.Visible());
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(e().PaluBouAntCoup2Ouvert, 0);
        ft::closeBox(notes);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
    });
}

TEST_F(Accumulateur, AWrongVolumeCostsOneAndTheRefrigerantStaysThroughActivations) {
    ft::fixRandom(tirage(25, 1));
    run([&] {
        forms::form<installation::PaluBouAntCoup2>().Show();
        const float attendu = w().VolumeAttendu;
        // Away to the installation picture and back: another draw would give R 404a.
        ft::fixRandom({0.5, 0.5});
        ft::clickForm(main());
        ft::clickForm(w());
        EXPECT_EQ(main().LabFluide.Caption(), u" R 134a"_s);
        EXPECT_FLOAT_EQ(w().VolumeAttendu, attendu);
        regler(43);
        EXPECT_EQ(confirmer(), u" Volume = 10,35 dm3 "_s);
        EXPECT_EQ(e().PointsActuels, -1);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        EXPECT_TRUE(w().printedTexts().contains(installation::Texte(221)));
        EXPECT_EQ(ft::played(), QStringList{path(u"Son/SonMCM.wav"_s)});
    });
}

TEST_F(Accumulateur, AnOpenQuestionKeepsItsPointsAndTextAndACloseWaitsForTheScore) {
    ft::fixRandom(tirage(20, 3));
    run([&] {
        forms::form<installation::PaluBouAntCoup2>().Show();
        // What a 20-point question open on the live main window holds meanwhile.
        e().PointsPossibles = 20;
        e().PointsGagnes = 9;
        e().TexteReponse = u"Réponse de la question"_s;
        regler(36);
        // Closed during the score's second: it closes once the answer is scored.
        ft::at(1.5, [&] { ft::closeBox(w()); });
        confirmer();
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().PointsPossibles, 20);
        EXPECT_EQ(e().PointsGagnes, 9);
        EXPECT_EQ(e().TexteReponse, u"Réponse de la question"_s);
        EXPECT_FALSE(w().Loaded());
        EXPECT_TRUE(forms::form<installation::BouteilleAntiCoups1>().Visible());
        ft::closeBox(forms::form<installation::BouteilleAntiCoups1>());
    });
}

TEST_F(Accumulateur, TheCalculatorOpensOnceAndItsCloseOffersItAgain) {
    ft::fixRandom(tirage(20, 3));
    run([&] {
        forms::form<installation::PaluBouAntCoup2>().Show();
        ft::click(w().B_Calculatrice);
        EXPECT_FALSE(w().B_Calculatrice.Enabled());
        EXPECT_EQ(w().CalculatriceOuverte, 1);
        auto& calc = forms::form<modules::Calculator>();
        EXPECT_TRUE(calc.Visible());
        ft::closeBox(calc);
        EXPECT_TRUE(w().B_Calculatrice.Enabled());
        ft::click(w().B_Calculatrice);
        // Closing the exercise closes the calculator with it.
        ft::closeBox(w());
        EXPECT_FALSE(forms::exists<modules::Calculator>() && forms::form<modules::Calculator>().Loaded());
        ft::closeBox(forms::form<installation::BouteilleAntiCoups1>());
    });
}

} // namespace
