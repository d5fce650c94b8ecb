// The expansion valve's sequence: its questions, the superheat model on the adjusting screw, and
// the last questions, each window opening the next as it closes, the main window held throughout.
#include "questions_fixture.h"

#include "forms/numbers.h"
#include "installation/exercises/detendeurq.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/detendeurs.h"
#include "installation/frame/message.h"
#include "support/wheel.h"

#include <set>

using installation::DétendeurQ;
using installation::DétendeurQ2;
using installation::DétendeurS;
using installation::Texte;
using installation::Vestramo;
using namespace Qt::StringLiterals;

namespace {

// The draw that gives the bulb exponent r.
double exposant(double r) {
    // Solves r = 1.19 + 2.7 × draw for the draw, so a fixed draw gives a known exponent: r = 2.0
    // needs 0.81 / 2.7 = 0.3, and r = 1.19 needs 0.
    return (r - 1.19) / 2.7;
}

// Helpers shared by the sequence tests; the parameterised last-question suite builds on it too.
struct Detendeur : QuestionsTest {
    // The installation opened down to the valve: the cold room's front, then the evaporator.
    void preparer() {
        ft::click(main().Image8);
        ft::click(main().Image6);
    }
    // The screw turned as a thumb drag turns it: one Change, at the release.
    void tourner(DétendeurS& s, int valeur) {
        // dragTo takes the thumb's distance from Min, so subtracting Min puts the scroll bar on
        // valeur itself.
        s.HScroll1.dragTo(valeur - s.HScroll1.Min());
        s.HScroll1.endDrag();
        // Gives the window 0.15 s of simulated time after the release before the caller reads
        // captions or frost.
        ft::advance(0.15);
    }
    // Each visible frost piece adds 1 through the bool's conversion, so a fully frosted line reads
    // as the number of pieces in givre().
    int visibles(DétendeurS& s) {
        int n = 0;
        for (auto* p : s.givre())
            n += p->Visible();
        return n;
    }
};

// Pressure and evaporation temperature depend on V alone (163 reads 0,63 bar and -30,0 at both r),
// while the bulb temperature follows r. Superheat is bulb minus evaporation: -24,5 - (-30,0) ≈
// 5.47, which is five frost pieces and accepted.
TEST(SuperheatModel, WorkedExamplesAndTheKSteps) {
    struct Cas {
        int V;
        float r;
        const char* pression;
        const char* evaporation;
        const char* bulbe;
        float surchauffe;
        int pieces;
        bool juste;
    };
    const Cas cas[] = {
        {163, 1.19f, " 0,63", "-30,0", "-24,5", 5.47f, 5, true},
        {163, 2.69f, " 0,63", "-30,0", "16,6", 46.63f, 0, false},
        {300, 2.0f, " 2,00", "-14,6", "-09,4", 5.14f, 5, true},
        {680, 1.5f, " 5,80", "10,0", "11,0", 1.0f, 8, false},
        {680, 2.69f, " 5,80", "10,0", "11,0", 1.0f, 8, false},
        {274, 2.0f, " 1,74", "-17,1", "-10,9", 6.16f, 5, true},
        {275, 2.0f, " 1,75", "-16,9", "-10,7", 6.11f, 5, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.V);
        const auto m = DétendeurS::calculer(c.V, c.r);
        // The patterns give a comma decimal mark and a leading blank for the sign's place; "00.0"
        // keeps two integer digits, hence "-09,4".
        EXPECT_EQ(forms::Format(m.PressionEvaporation, u" 0.00"_s), QString::fromLatin1(c.pression));
        EXPECT_EQ(forms::Format(m.TempEvaporation, u"00.0"_s), QString::fromLatin1(c.evaporation));
        EXPECT_EQ(forms::Format(m.TempBulbe, u"00.0"_s), QString::fromLatin1(c.bulbe));
        EXPECT_NEAR(m.Surchauffe, c.surchauffe, 0.01);
        EXPECT_EQ(DétendeurS::piecesDeGivre(m.Surchauffe), c.pieces);
        EXPECT_EQ(DétendeurS::reglageJuste(m.Surchauffe), c.juste);
    }
    // One screw step moves evaporation by about 0.21 °C: -17.07 at 274 and -16.86 at 275. The
    // formatted strings alone would hide that difference.
    EXPECT_NEAR(DétendeurS::calculer(274, 2).TempEvaporation, -17.07, 0.005);
    EXPECT_NEAR(DétendeurS::calculer(275, 2).TempEvaporation, -16.86, 0.005);
}

// Scans every screw value. The size check proves the accepted values form one interval with no
// gaps. A higher exponent moves the interval up: with r = 2 it runs from 256 to 307, which holds
// the worked example's 300.
TEST(SuperheatModel, AcceptedScrewValuesFollowTheBulbExponent) {
    struct Cas {
        float r;
        int premier, dernier;
    };
    for (const Cas& c : {Cas{1.19f, 163, 178}, Cas{2.0f, 256, 307}, Cas{2.69f, 329, 376}}) {
        std::set<int> justes;
        for (int V = DétendeurS::kMin; V <= DétendeurS::kMax; ++V)
            if (DétendeurS::reglageJuste(DétendeurS::calculer(V, c.r).Surchauffe)) justes.insert(V);
        ASSERT_FALSE(justes.empty());
        EXPECT_EQ(*justes.begin(), c.premier) << c.r;
        EXPECT_EQ(*justes.rbegin(), c.dernier) << c.r;
        EXPECT_EQ(justes.size(), std::size_t(c.dernier - c.premier + 1)) << c.r;
    }
}

// More frost shows as superheat falls. 14.6 gives 0 pieces and 14.5 gives 1; 12.5 gives 1 and
// 12.49 gives 2; 2.1 gives 7 and 2.09 gives 8. Acceptance excludes both ends, 4.9 and 7.1.
TEST(SuperheatModel, BandsAreInclusiveAtTheirLowEndAndTheVerdictStrict) {
    struct Cas {
        float s;
        int pieces;
    };
    for (const Cas& c : {Cas{14.6f, 0}, Cas{14.5f, 1}, Cas{12.5f, 1}, Cas{12.49f, 2}, Cas{6.5f, 4},
                         Cas{5.0f, 5}, Cas{3.5f, 6}, Cas{2.1f, 7}, Cas{2.09f, 8}})
        EXPECT_EQ(DétendeurS::piecesDeGivre(c.s), c.pieces) << c.s;
    EXPECT_FALSE(DétendeurS::reglageJuste(4.9f));
    EXPECT_FALSE(DétendeurS::reglageJuste(7.1f));
    EXPECT_TRUE(DétendeurS::reglageJuste(4.9001f));
    EXPECT_TRUE(DétendeurS::reglageJuste(7.0999f));
}

TEST_F(Detendeur, TheWholeSequenceRightEarnsEightyAndGivesTheMainWindowBack) {
    // Variant 1 for the questions (right boxes 2, 3, 4 then 1+2 and 1+4); r = 2.
    ft::fixRandom({variante(1), variante(1), exposant(2.0), variante(1), variante(1)});
    ouvrir(&Vestramo::Image8, [&] {
        ft::click(main().Image6);
        ft::click(main().ImClikDet);
        auto& q = forms::form<DétendeurQ>();
        ASSERT_TRUE(q.Visible());
        EXPECT_FALSE(main().Enabled());
        EXPECT_FALSE(main().B_Fermer.Enabled());
        EXPECT_EQ(q.Caption(), Texte(5));
        EXPECT_EQ(q.Check2.Caption(), Texte(6));
        // Three one-box questions at 10 points each make 30 before the screw.
        for (int b : {2, 3, 4})
            EXPECT_EQ(repondre(q, {b}).points, 10);
        EXPECT_EQ(e().SeriesRestantes, 9);
        EXPECT_EQ(e().DétendeurFait, -1);
        EXPECT_EQ(q.Label2.Caption(), Texte(66));
        // The two explanations printed in their pieces, cut at blanks.
        const QStringList imprime = q.printedTexts();
        EXPECT_TRUE(imprime.contains(u"Régule le débit du liquide injecté tout en garantissant une "_s))
            << imprime.join(u'|').toStdString();
        EXPECT_TRUE(imprime.contains(u"surchauffe de 5 ou 6°C."_s));
        for (const QString& debut :
             {u"La surchauffe dans"_s, u"température mesurée"_s, u"saturation donnée"_s, u"l'évaporateur."_s})
            EXPECT_TRUE(std::any_of(imprime.begin(), imprime.end(), [&](const QString& l) {
                return l.startsWith(debut);
            })) << debut.toStdString();

        ft::click(q.B_Suite);
        auto& s = forms::form<DétendeurS>();
        ASSERT_TRUE(s.Visible());
        EXPECT_FALSE(main().Enabled());
        EXPECT_FLOAT_EQ(s.ExposantBulbe, 2.0f);
        EXPECT_EQ(s.HScroll1.Value(), 163);
        // Lets the window's own opening run finish before the first turn.
        ft::advance(0.3);
        // V = 300 with r = 2 is the model's worked row: 5.14 °C of superheat, five pieces, inside
        // the accepted interval.
        tourner(s, 300);
        EXPECT_EQ(s.L_Pression.Caption(), u" 2,00 B"_s);
        EXPECT_EQ(s.L_température.Caption(), u"-14,6°C"_s);
        EXPECT_EQ(s.L_TemBulbe.Caption(), u"-09,4°C"_s);
        EXPECT_EQ(visibles(s), 5);
        EXPECT_TRUE(s.Im_mano1.Visible());
        ASSERT_TRUE(s.B_OK.Enabled());
        ft::click(s.B_OK);
        // 30 from the first questions plus 10 for the setting.
        EXPECT_EQ(e().PointsActuels, 40);
        EXPECT_TRUE(s.printedTexts().contains(Texte(66)));
        EXPECT_FALSE(s.HScroll1.Enabled());
        ASSERT_TRUE(s.B_Suite.Visible());
        ft::click(s.B_Suite);

        auto& q2 = forms::form<DétendeurQ2>();
        ASSERT_TRUE(q2.Visible());
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(q2.Label1.Caption(), u"Cochez les affirmations justes."_s);
        // Each second-window question has two right boxes worth 10 apiece. The possible total at
        // the end is 30 + 10 + 20 + 20 = 80.
        EXPECT_EQ(repondre(q2, {1, 2}).points, 20);
        EXPECT_EQ(q2.Label1.Caption(), Texte(215));
        EXPECT_EQ(repondre(q2, {1, 4}).points, 20);
        ft::click(q2.B_Suite);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_TRUE(main().Label3.Visible());
        EXPECT_EQ(e().PointsActuels, 80);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 80);
        EXPECT_EQ(e().SeriesRestantes, 9);
        EXPECT_EQ(e().DétendeurQ2Ouvert, 0);
        // Done: the hot spot refuses to open it again.
        ft::click(main().ImClikDet);
        EXPECT_FALSE(forms::exists<DétendeurQ>() && forms::form<DétendeurQ>().Visible());
    });
}

// The worked example (2.00 bar with r = 2) reached as a trainee reaches it: the right arrow held
// while the pressure climbs from 0.63 bar, let go half a second after it reads 2.00, then the wheel
// a notch at a time back to 2.00. Fewer than twenty actions, and the setting is accepted.
TEST_F(Detendeur, ATraineeReachesTheWorkedExampleInAFewActions) {
    // Only three draws are fixed, because this test stops at the setting's OK.
    ft::fixRandom({variante(1), variante(1), exposant(2.0)});
    ouvrir(&Vestramo::Image8, [&] {
        ft::click(main().Image6);
        ft::click(main().ImClikDet);
        auto& q = forms::form<DétendeurQ>();
        for (int b : {2, 3, 4})
            repondre(q, {b});
        ft::click(q.B_Suite);
        auto& s = forms::form<DétendeurS>();
        ASSERT_TRUE(s.Visible());
        const auto lue = [&] {
            // " 2,00 B" becomes 2.0 once the unit is stripped and the comma turned into a point.
            return s.L_Pression.Caption().remove(u" B"_s).replace(u',', u'.').toDouble();
        };
        // Starts at 1 to count the press on the arrow as an action.
        int actions = 1;
        ft::press(s.HScroll1, 430 - 30, 85); // on the right arrow
        // At most 1000 steps of 0.05 s, that is 50 simulated seconds, waiting for the reading to
        // reach 2.00.
        for (int i = 0; i < 1000 && lue() < 2.0; ++i)
            ft::advance(0.05);
        // Holding half a second longer overshoots, so the wheel has something to bring back.
        ft::advance(0.5);
        ft::release();
        // One notch per action until the reading is back at or below 2.00. The cap of 20 keeps a
        // wheel that never moves the screw from looping forever.
        while (lue() > 2.0 && actions < 20) {
            wheel::notches(s.HScroll1, 1);
            ++actions;
        }
        EXPECT_LT(actions, 20);
        EXPECT_EQ(s.HScroll1.Value(), 300);
        ft::advance(0.15);
        const qint16 avant = e().PointsActuels;
        ft::click(s.B_OK);
        EXPECT_EQ(e().PointsActuels, avant + 10);
    });
}

// Question 1, variant 1: boxes 1 and 2 are right.
struct DeuxBonnesCases {
    // Boxes ticked, then the expected points, face name and whether the verdict box shows.
    std::vector<int> coches;
    int points;
    const char* face;
    bool boite;
};
struct LastQuestions : Detendeur, ::testing::WithParamInterface<DeuxBonnesCases> {};

TEST_P(LastQuestions, ScoreTwoRightBoxesAsTheirWindowSays) {
    const DeuxBonnesCases& c = GetParam();
    ft::fixRandom({variante(1)});
    ouvrir(&Vestramo::Image8, [&] {
        // Set to what the first questions leave in the full sequence, with the main window held.
        // The second window is then opened on its own.
        e().DétendeurFait = -1;
        main().setEnabled(false);
        forms::form<installation::DétendeurQ2>().Show();
        auto& q2 = forms::form<DétendeurQ2>();
        const Verdict v = repondre(q2, c.coches);
        EXPECT_EQ(v.points, c.points);
        EXPECT_EQ(v.face, QString::fromLatin1(c.face));
        EXPECT_EQ(v.boite, c.boite);
        // The verdict box appears only on a partial answer. Its text is two messages joined by
        // three blanks.
        if (c.boite) {
            EXPECT_EQ(v.texte, Texte(259) + u"   "_s + Texte(261));
        }
    });
}

// Scored by the rule from the five-box tests, with two right boxes. {1, 3} earns 10 - 1 = 9, with
// nothing beyond the two right boxes. {1, 2, 3} earns 19 / 5 = 3.8, rounded to 4. All five boxes
// earn 17 / 7 ≈ 2.4, rounded to 2.
INSTANTIATE_TEST_SUITE_P(Ticked, LastQuestions,
                         ::testing::Values(DeuxBonnesCases{{1, 2}, 20, "rire", false},
                                           DeuxBonnesCases{{1}, 10, "sourire", true},
                                           DeuxBonnesCases{{1, 2, 3}, 4, "sourire", true},
                                           DeuxBonnesCases{{1, 2, 3, 4, 5}, 2, "sourire", true},
                                           DeuxBonnesCases{{1, 3}, 9, "sourire", true}),
                         [](const auto& i) {
                             // The ticked boxes name the case, for example "Boxes123"; the names
                             // must stay distinct.
                             std::string nom = "Boxes";
                             for (int b : i.param.coches)
                                 nom += std::to_string(b);
                             return nom;
                         });

TEST_F(Detendeur, TheFrostLineFollowsTheBandOfEachMoveAndSluggingBeeps) {
    ft::fixRandom({exposant(2.0)});
    ouvrir(&Vestramo::Image8, [&] {
        main().setEnabled(false);
        forms::form<installation::DétendeurS>().Show();
        auto& s = forms::form<DétendeurS>();
        // The load's own run hides the screwdriver; OK waits for the trainee's first turn.
        ft::advance(0.3);
        EXPECT_FALSE(s.ImTournevis.Visible());
        EXPECT_FALSE(s.B_OK.Enabled());
        const int bips = ft::beeps();
        // 680 lies in the model's 1.0 °C row: eight pieces and slugging, with one beep.
        tourner(s, 680);
        EXPECT_EQ(visibles(s), 8);
        EXPECT_TRUE(s.Im_coup.Visible());
        EXPECT_EQ(ft::beeps(), bips + 1);
        EXPECT_TRUE(s.ImTournevis.Visible());
        EXPECT_TRUE(s.B_OK.Enabled());
        // Back to the start in one move: the frost and the warning go with the superheat.
        tourner(s, 163);
        EXPECT_EQ(visibles(s), 0);
        EXPECT_FALSE(s.Im_coup.Visible());
        EXPECT_EQ(s.L_température.Caption(), u"-30,0°C"_s);
        // With the sound off, slugging shows without a beep.
        e().SonCoupe = -1;
        // 650 still slugs; only the beep is withheld.
        tourner(s, 650);
        EXPECT_TRUE(s.Im_coup.Visible());
        EXPECT_EQ(ft::beeps(), bips + 1);
        // A wrong setting: -1, the red verdict box's text, no face.
        ft::click(s.B_OK);
        EXPECT_EQ(e().PointsActuels, -1);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        EXPECT_TRUE(s.printedTexts().contains(Texte(221)));
        // Closed by its close box after the answer, it still leads to the last questions.
        ft::closeBox(s);
        EXPECT_TRUE(forms::form<DétendeurQ2>().Visible());
    });
}

TEST_F(Detendeur, ClosedEarlyTheSequenceEndsAndTheMainWindowComesBack) {
    ft::fixRandom({variante(1), exposant(2.0)});
    ouvrir(&Vestramo::Image8, [&] {
        ft::click(main().Image6);
        ft::click(main().ImClikDet);
        auto& q = forms::form<DétendeurQ>();
        EXPECT_EQ(repondre(q, {2}).points, 10);
        ft::closeBox(q);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().Label3.Visible());
        EXPECT_FALSE(forms::exists<DétendeurS>() && forms::form<DétendeurS>().Loaded());
        EXPECT_EQ(e().PointsActuels, 10);
        // Already set after a single answer.
        EXPECT_EQ(e().DétendeurFait, -1);
        // The superheat setting closed before its answer: no points, nothing follows.
        main().setEnabled(false);
        forms::form<installation::DétendeurS>().Show();
        ft::closeBox(forms::form<DétendeurS>());
        EXPECT_TRUE(main().Enabled());
        EXPECT_FALSE(forms::exists<DétendeurQ2>() && forms::form<DétendeurQ2>().Loaded());
        // Only the one question answered earlier counts; the unanswered setting adds nothing to
        // the possible total.
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
    });
}

} // namespace
