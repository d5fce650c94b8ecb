// The low-pressure switch's questions: each step's variants and right boxes, the expected answers
// with their separators, the series counted once, the layout for step 3's long statements, and the
// follow-up.
#include "switches_fixture.h"

#include "installation/switches/cfpresecbp.h"
#include "installation/switches/cfprsebpsch.h"

using installation::CfPreSecBP;
using installation::Texte;

namespace {

struct CfPreSecBPTest : SwitchTest {
    CfPreSecBP& bp() { return forms::form<CfPreSecBP>(); }
    void ouvrirBP(std::vector<double> tirages, const std::function<void()>& script) {
        ft::fixRandom(std::move(tirages));
        run([&] {
            ft::click(main().ImClikPrBPsec);
            script();
            for (forms::Form* f : forms::allForms())
                if (f != &main() && f->Loaded() && f->Visible() && !forms::Ended()) ft::closeBox(*f);
        });
    }
    Verdict repondreBP(std::vector<int> boites) {
        Verdict v;
        const qint16 avant = e().PointsActuels;
        for (int n : boites)
            ft::click(*bp().cases()[static_cast<std::size_t>(n - 1)]);
        ft::at(0.01, [&] {
            v.face = face();
            if (messageOuvert()) {
                v.boite = true;
                v.texte = forms::form<installation::Message>().Label1.Caption();
                // The answer box holds the question window.
                EXPECT_FALSE(bp().Enabled());
                ft::click(forms::form<installation::Message>().B_OK);
            }
        });
        ft::click(bp().B_OK);
        v.points = static_cast<qint16>(e().PointsActuels - avant);
        return v;
    }
};

// The right boxes of every variant, from the question bank of the low-pressure switch: step 1
// shows text 275 in its right box; steps 2 to 4 have two true statements each.
struct VariantesBP : CfPreSecBPTest, ::testing::WithParamInterface<int> {};

TEST_P(VariantesBP, AreAnsweredByTheirRightBoxes) {
    const std::vector<int> justes[4][3] = {
        {{3}, {5}, {2}},
        {{1, 3}, {2, 5}, {1, 4}},
        {{2, 3}, {4, 5}, {1, 4}},
        {{2, 5}, {1, 3}, {2, 4}},
    };
    const char* premieres[4][3] = {
        {"", "", ""},
        {"Le pressostat BP de sécurité doit arrêter le compresseur si la pression d'aspiration descend",
         "Le pressostat de sécurité BP doit être équipé d'un réarmement manuel.",
         "Sur les installations équipées de compresseurs hermétiques"},
        {"Pour vérifier la pression de coupure", "Une coupure en sécurité BP peut être la conséquence",
         "Une pression de condensation qui devient trop faible"},
        {"Sur une installation à un poste de froid, la coupure en défaut BP peut provenir de la défaillance "
         "du "
         "train",
         "Il peut arriver que la coupure", "Un pressostat de sécurité de la gamme \" ammoniac \""},
    };
    const int v = GetParam();
    {
        ouvrirBP({variante(v), variante(v), variante(v), variante(v)}, [&] {
            EXPECT_EQ(bp().Caption(), QStringLiteral("De quoi s'agit-il ?"));
            EXPECT_EQ(bp().cases()[justes[0][v - 1][0] - 1]->Caption(),
                      QStringLiteral("Pressostat de sécurité basse pression."));
            const qint16 series = e().SeriesRestantes;
            const Verdict v1 = repondreBP(justes[0][v - 1]);
            EXPECT_EQ(v1.points, 10);
            EXPECT_FALSE(v1.boite);
            EXPECT_EQ(bp().Caption(), QStringLiteral("Pressostat de sécurité basse pression."));
            for (int s = 2; s <= 4; ++s) {
                SCOPED_TRACE(s);
                // One of the two true statements only: the answer box shows both.
                const Verdict r = repondreBP({justes[s - 1][v - 1][0]});
                EXPECT_EQ(r.points, 10);
                EXPECT_EQ(r.face, QStringLiteral("sourire"));
                EXPECT_TRUE(r.texte.startsWith(QString::fromUtf8(premieres[s - 1][v - 1])))
                    << r.texte.toStdString();
                EXPECT_TRUE(r.texte.contains(s == 2 || (s == 4 && v == 3) ? QStringLiteral("\r\n\n")
                                                                          : QStringLiteral("\r\r")));
            }
            EXPECT_EQ(e().SeriesRestantes, series - 1);
            EXPECT_EQ(e().Utilisateur.PossibleVestramo, 70);
            EXPECT_NE(e().PressBPFait, 0);
            EXPECT_FALSE(bp().B_OK.Enabled());
            EXPECT_TRUE(bp().B_Suite.Enabled());
            EXPECT_EQ(bp().Label2.Caption(), QStringLiteral("Cochez une ou plusieurs cases"));
            // "Suite" leads to the wiring, which keeps the main window held.
            ft::click(bp().B_Suite);
            EXPECT_TRUE(forms::form<installation::CfPrSeBPsch>().Visible());
            EXPECT_FALSE(main().Enabled());
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, VariantesBP, ::testing::Range(1, 4));

struct Extra {
    std::vector<int> coches;
    int points;
    const char* face;
};
// Step 1, variant 1: the right box is 3.
const Extra kExtra[] = {{{3, 1}, 2, "sourire"},
                        {{1, 2, 3, 4, 5}, 1, "sourire"},
                        {{1, 2, 4}, 0, "triste"},
                        {{1, 2, 4, 5}, -1, "triste"},
                        {{3, 3}, 0, "triste"}};
struct ExtraBoxes : CfPreSecBPTest, ::testing::WithParamInterface<Extra> {};

TEST_P(ExtraBoxes, AreDividedAndWrongOnesCost) {
    const Extra& c = GetParam();
    {
        ouvrirBP({variante(1), variante(1)}, [&] {
            const Verdict v = repondreBP(c.coches);
            EXPECT_EQ(v.points, c.points);
            EXPECT_EQ(v.face, QString::fromUtf8(c.face));
            EXPECT_EQ(v.texte, QStringLiteral("Pressostat de sécurité basse pression."));
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, ExtraBoxes, ::testing::ValuesIn(kExtra));

// Step 3's first variant lays the window out again; it keeps that layout for step 4.
TEST_F(CfPreSecBPTest, TheLongStatementsGrowTheWindow) {
    ouvrirBP({variante(1), variante(1), variante(1), variante(1)}, [&] {
        repondreBP({3});
        repondreBP({1, 3});
        EXPECT_EQ(bp().Check2.Height(), 820); // four lines at 120 dpi
        EXPECT_EQ(bp().Check1.Top(), bp().ImPrSeBP.Top() + bp().ImPrSeBP.Height() + 50);
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(bp().cases()[i]->Top(),
                      bp().cases()[i - 1]->Top() + bp().cases()[i - 1]->Height() + 50);
        EXPECT_EQ(bp().B_OK.Top(), bp().Check5.Top() + bp().Check5.Height() + 50);
        EXPECT_NEAR(bp().Top() + bp().Height(), main().Top() + main().Height() - 480, 1);
        repondreBP({2, 3});
        EXPECT_EQ(bp().Check2.Height(), 820); // four lines at 120 dpi
    });
}

// Closed after a judged step, the switch is done: the hot spot refuses it.
TEST_F(CfPreSecBPTest, AJudgedStepMakesTheSwitchDone) {
    ouvrirBP({variante(1), variante(1), variante(2)}, [&] {
        ft::closeBox(bp());
        EXPECT_EQ(e().PressBPFait, 0);
        ft::click(main().ImClikPrBPsec);
        ASSERT_TRUE(bp().Visible());
        repondreBP({3});
        ft::closeBox(bp());
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(e().CfPreSecBPOuvert, 0);
        ft::click(main().ImClikPrBPsec);
        EXPECT_FALSE(forms::exists<CfPreSecBP>() && bp().Loaded());
    });
}

} // namespace
