// The high-pressure switch test as the trainee runs it: the scoring of ticked boxes, the questions'
// variants and answer texts, the gauges mounted and the fluid drawn, the fault acted out up to the
// trip, the verdict on the cut-out, the setting judged, and what closing puts back.
#include "switches_fixture.h"

#include "installation/switches/presshp2.h"

using installation::PressHP;
using installation::Vestramo;

namespace {

const QString kHP = QStringLiteral("Pressostat de sécurité haute pression.");

struct PressHPTest : SwitchTest {};

// Question 1, variant 1 (right: box 5), answered in several ways.
struct Cas {
    const char* nom;
    std::vector<int> coches;
    int points;
    const char* face;
    bool boite;
    const char* son; // "MM", "MCM" or ""
};
const Cas kCas[] = {
    {"RightAlone", {5}, 10, "rire", false, "MM"},
    {"RightAndWrong", {5, 1}, 2, "sourire", true, ""},
    {"ThreeWrong", {1, 2, 3}, 0, "triste", true, "MCM"},
    {"AllFive", {1, 2, 3, 4, 5}, 1, "sourire", true, ""},
    {"TickedThenUnticked", {5, 5}, 0, "triste", true, "MCM"},
    {"OneWrong", {2}, -1, "triste", true, "MCM"},
};

struct Boxes : PressHPTest, ::testing::WithParamInterface<Cas> {};

TEST_P(Boxes, AreScoredWithTheRuleForExtraBoxes) {
    const Cas& c = GetParam();
    {
        Verdict v;
        qint16 series = 0;
        ouvrir({variante(1)}, [&] {
            e().PointsPossibles = 99; // left by another window: the head sets its own
            series = e().SeriesRestantes;
            v = repondre(c.coches);
            EXPECT_EQ(e().SeriesRestantes, series - 1);
            EXPECT_NE(e().PressHPFait, 0);
            EXPECT_EQ(e().PointsGagnes, 0);
            EXPECT_EQ(e().NumeroQuestion, 2);
            EXPECT_EQ(hp().Caption(), kHP);
        });
        EXPECT_EQ(v.points, c.points);
        EXPECT_EQ(v.face, QString::fromUtf8(c.face));
        EXPECT_EQ(v.boite, c.boite);
        if (c.boite) {
            EXPECT_EQ(v.texte, kHP);
        }
        const QString son = QString::fromUtf8(c.son);
        EXPECT_EQ(v.sons.size(), son.isEmpty() ? 0 : 1);
        if (!son.isEmpty()) {
            EXPECT_TRUE(v.sons.front().endsWith(QStringLiteral("Son") + son + ".wav"));
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, Boxes, ::testing::ValuesIn(kCas),
                         [](const auto& i) { return std::string(i.param.nom); });

struct Variantes : PressHPTest, ::testing::WithParamInterface<int> {};

TEST_P(Variantes, QuestionOneOffersTheSwitchInTheBoxOfItsVariant) {
    const int juste[3] = {5, 3, 4};
    const int v = GetParam();
    {
        ouvrir({variante(v)}, [&] {
            EXPECT_EQ(hp().Caption(), QStringLiteral("De quoi s'agit-il ?"));
            EXPECT_FALSE(main().Enabled());
            EXPECT_FALSE(main().B_Fermer.Enabled());
            EXPECT_FALSE(hp().B_OK.Enabled());
            for (int n = 1; n <= 5; ++n)
                EXPECT_EQ(hp().cases()[n - 1]->Caption() == kHP, n == juste[v - 1]) << n;
            EXPECT_EQ(repondre({juste[v - 1]}).points, 10);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Variantes, ::testing::Range(1, 4));

TEST_F(PressHPTest, StatementQuestionsShowBothRightStatementsWithTheirSeparators) {
    ouvrir({variante(1), variante(1), variante(2), variante(1)}, [&] {
        repondre({5});
        EXPECT_EQ(hp().Label1.Caption(), QStringLiteral("Cochez l’affirmation ou les affirmations justes."));
        EXPECT_EQ(e().PointsPossibles, 20);
        // Question 2, variant 1: only one of its two right boxes.
        Verdict v = repondre({1});
        EXPECT_EQ(v.points, 10);
        EXPECT_TRUE(v.boite);
        EXPECT_EQ(v.texte,
                  QStringLiteral("Durant la vie d’un circuit frigorifique la haute pression peut atteindre "
                                 "des valeurs maximum correspondant à des conditions limites de "
                                 "fonctionnement.\r\n\nLa valeur maximum que la HP peut atteindre en "
                                 "fonctionnement normal (sans panne) est repérée comme étant la Pression "
                                 "Maximum de Service du circuit HP."));
        EXPECT_EQ(hp().Label1.Caption(), QStringLiteral("C’est bien, continuez ..."));
        EXPECT_EQ(hp().Caption(), kHP);
        // Question 3, variant 2 (right: 3 and 5): both right and a wrong one.
        v = repondre({3, 5, 1});
        EXPECT_EQ(v.points, 4);
        EXPECT_EQ(v.texte,
                  QStringLiteral("Pour un condenseur à air la température de condensation se situe entre 10 "
                                 "et 15 °C au-dessus de la température de l’air entrant dans le "
                                 "condenseur.\r\rAprès coupure du pressostat HP, le réarmement n’est "
                                 "possible que si la haute pression est retombée de 3 bar environ."));
        EXPECT_EQ(hp().Caption(), QStringLiteral("Test du pressostat de sécurité haute pression"));
        EXPECT_EQ(hp().Label1.Width(), 4500);
        EXPECT_EQ(hp().Label1.Height(), 810);
        EXPECT_EQ(hp().Check4.Caption(), QStringLiteral("Montage des manomètres"));
    });
}

// Question 4: "Recherche du point de coupure" and "Arrêt du compresseur" earn a point back.
struct QuestionFour : PressHPTest, ::testing::WithParamInterface<int> {};

TEST_P(QuestionFour, ConsolesTheCutOutSearchAndTheStop) {
    struct C {
        int variante;
        std::vector<int> coches;
        int points;
        bool boite;
    };
    const std::vector<C> kListe = {C{1, {1}, 0, true},   C{1, {4, 5}, 3, true}, C{1, {1, 5}, 1, true},
                                   C{1, {4}, 10, false}, C{2, {4}, 0, true},    C{3, {5}, 0, true},
                                   C{3, {2}, -1, true}};
    const C& c = kListe[static_cast<std::size_t>(GetParam())];
    {
        ouvrir({variante(1), variante(1), variante(1), variante(c.variante), variante(1), variante(1)}, [&] {
            repondre({5});
            repondre({1, 3});
            repondre({1, 4});
            const Verdict v = repondre(c.coches);
            EXPECT_EQ(v.points, c.points);
            EXPECT_EQ(v.boite, c.boite);
            if (c.boite) {
                EXPECT_EQ(v.texte, QStringLiteral("D’abord il est préférable de brancher les manomètres."));
            }
            // The gauges are mounted whatever the answer.
            EXPECT_TRUE(hp().ManometresPoses);
            EXPECT_EQ(hp().Label1.Caption(), QStringLiteral("Et maintenant, Que proposez-vous ?"));
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, QuestionFour, ::testing::Range(0, 7));

// The question label: a fixed box of 4500 x 810 in which question 4 wraps; from question 5 on it
// takes its text's size again and stands centred right of the switch's picture.
TEST_F(PressHPTest, TheQuestionLabelWrapsInItsBoxThenTakesItsTextsSize) {
    ouvrir(tiragesJusquAuReglage(1, 40), [&] {
        forms::Label& l = hp().Label1;
        const auto centre = [&] {
            return hp().Image.Width() + (hp().Width() - hp().Image.Width() - l.Width()) / 2;
        };
        repondre({5});
        repondre({1, 3});
        repondre({1, 4});
        EXPECT_EQ(l.Width(), 4500);
        EXPECT_EQ(l.Height(), 810);
        EXPECT_GT(l.lines().size(), 1);
        repondre({4});
        EXPECT_EQ(l.Caption(), QStringLiteral("Et maintenant, Que proposez-vous ?"));
        EXPECT_EQ(l.lines(), QStringList{l.Caption()});
        EXPECT_LT(l.Width(), 4000);
        EXPECT_LT(l.Height(), 810);
        EXPECT_NEAR(l.Left(), centre(), 1);
    });
}

// The fluid drawn at the mount, its first gauge captions, its label and question 7.
struct Mount : PressHPTest, ::testing::WithParamInterface<int> {};

TEST_P(Mount, DrawsAFluidAndShowsItsGauges) {
    struct F {
        const char* libelle;
        const char* nom;
        const char* hp;
        const char* bp;
    };
    const F kF[3] = {{" R 134a", "R134a", "06,7 B", "01,0 B"},
                     {" R 404a", "R404A", "13,1 B", "03,4 B"},
                     {" R 22", "R22", "10,9 B", "02,5 B"}};
    const int f = GetParam();
    {
        ouvrir(tiragesJusquAuReglage(f, 40), [&] {
            repondre({5});
            repondre({1, 3});
            repondre({1, 4});
            const double top = main().ImCompresseur.Top(), left = main().ImCompresseur.Left();
            // The gauges' own timer would overwrite the mount's captions at its next tick.
            hp().T_HPetBP.setEnabled(false);
            repondre({4});
            const float E = e().Echelle;
            EXPECT_NEAR(main().ImCompresseur.Top(), top - 2990 * E, 1);
            EXPECT_NEAR(main().ImCompresseur.Left(), left - 90 * E, 1);
            EXPECT_FALSE(main().ImCompresseur.Picture().isNull());
            EXPECT_EQ(e().CompresseurTourne, 0);
            EXPECT_TRUE(main().L_HP.Visible() && main().L_Tk.Visible() && main().L_BP.Visible());
            EXPECT_EQ(main().L_HP.Caption(), QString::fromUtf8(kF[f - 1].hp));
            EXPECT_EQ(main().L_Tk.Caption(), QStringLiteral("30,0°C"));
            EXPECT_EQ(main().L_BP.Caption(), QString::fromUtf8(kF[f - 1].bp));
            hp().T_HPetBP.setEnabled(true);

            EXPECT_EQ(repondre({3}).points, 10);
            EXPECT_EQ(hp().Label1.Caption(),
                      QStringLiteral("Comment pouvez-vous connaître le type de fluide utilisé ?"));
            // Question 6 answered wrong: the right text of its variant.
            const Verdict v = repondre({1});
            EXPECT_EQ(v.texte, QStringLiteral("C’est indiqué sur la tête du détendeur."));
            EXPECT_TRUE(main().LabFluide.Visible());
            EXPECT_EQ(main().LabFluide.Caption(), QString::fromUtf8(kF[f - 1].libelle));
            EXPECT_EQ(hp().Label1.Caption(), QStringLiteral("Le fluide utilisé est le ") +
                                                 QString::fromUtf8(kF[f - 1].nom) +
                                                 QStringLiteral(". Que proposez-vous ensuite ?"));
            ft::closeBox(hp());
            EXPECT_EQ(main().LabFluide.Caption(), QString::fromUtf8(kF[f - 1].libelle));
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, Mount, ::testing::Range(1, 4));

// Question 7 by its variant: the fault acted out and the explanation of a wrong answer.
struct QuestionSeven : PressHPTest, ::testing::WithParamInterface<int> {};

TEST_P(QuestionSeven, ActsOutTheFaultOfItsVariant) {
    struct C {
        int variante;
        std::vector<int> coches;
        int points;
        const char* texte; // "" : no answer box
        bool obture;
    };
    const char* k349 =
        "Il est déconseillé de fermer la vanne de refoulement. Soyons plus prudents et obturons le "
        "passage d'air du condenseur.";
    const char* k351 =
        "Il est déconseillé de fermer la vanne de refoulement. Soyons plus prudents et arrêtons le "
        "ventilateur du condenseur.";
    const std::vector<C> kListe = {
        C{1, {5}, 10, "", true},
        C{1, {5, 3}, 3, k349, true},
        C{1, {3}, 0, k349, true},
        C{1,
          {1},
          -1,
          "L’étude du manuel KORMILAN évite bien des erreurs. La réponse était : Obturer le passage "
          "d'air du condenseur",
          true},
        C{2, {5}, 0, k351, false},
        C{2, {2}, 10, "", false},
        C{3,
          {1},
          -1,
          "L’étude du manuel KORMILAN évite bien des erreurs. La réponse était : Obturer le passage "
          "d'air du condenseur",
          true}};
    const C& c = kListe[static_cast<std::size_t>(GetParam())];
    {
        ouvrir({variante(1), variante(1), variante(1), variante(1), variante(2), variante(1), variante(1),
                variante(c.variante), coupure(40)},
               [&] {
                   for (const std::vector<int>& b :
                        std::vector<std::vector<int>>{{5}, {1, 3}, {1, 4}, {4}, {3}, {4}})
                       repondre(b);
                   const double hauteur = main().Picture1.Height();
                   const Verdict v = repondre(c.coches);
                   EXPECT_EQ(v.points, c.points);
                   EXPECT_EQ(v.texte, QString::fromUtf8(c.texte));
                   EXPECT_EQ(hp().CondenseurObture, c.obture);
                   EXPECT_EQ(e().VentilateurCondenseur != 0, c.obture);
                   if (c.obture) {
                       EXPECT_NEAR(main().Picture1.Height(), hauteur + 500 * e().Echelle, 1);
                       EXPECT_FALSE(main().ImClicCond.Picture().isNull());
                       EXPECT_FALSE(main().ImClikDeshy.Picture().isNull());
                   }
                   // The rise is on, the test hidden, the last message up.
                   EXPECT_TRUE(hp().Jauges.MonteeHP);
                   EXPECT_FALSE(hp().Visible());
                   EXPECT_EQ(hp().T_HPetBP.Interval(), 300);
                   EXPECT_EQ(hp().Jauges.CoupureTiree, 40);
                   EXPECT_TRUE(main().L_messHP.Visible());
                   EXPECT_EQ(main().L_messHP.Caption(),
                             QStringLiteral("Repérez le point de coupure du pressostat HP."));
                   attendreCoupure();
                   EXPECT_FALSE(main().L_messHP.Visible());
                   EXPECT_GT(hp().Jauges.TempCondensation, 40);
                   EXPECT_LT(hp().Jauges.TempCondensation, 40.2);
                   EXPECT_EQ(e().VoyantActif, 0);
               });
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, QuestionSeven, ::testing::Range(0, 7));

// The verdict on the drawn cut-out: the right box moves with it, and question 8 is judged on its own.
struct QuestionEight : PressHPTest, ::testing::WithParamInterface<int> {};

TEST_P(QuestionEight, JudgesTheDrawnCutOut) {
    struct C {
        int coupure;
        std::vector<int> coches;
        int points;
        const char* texte; // "" : no answer box
    };
    const std::vector<C> kListe = {
        C{44, {3}, 10, ""},
        C{45, {1}, 10, ""},
        C{48, {1}, 10, ""},
        C{49, {2}, 10, ""},
        C{44, {4}, -1, "Le point de coupure est trop bas"},
        C{45, {4, 4}, 0, "Le point de coupure est correct"},
        C{49, {2, 1}, 0, "Impossible à corriger, vous avez coché plusieurs cases."}};
    const C& c = kListe[static_cast<std::size_t>(GetParam())];
    {
        ouvrir(tiragesJusquAuReglage(2, c.coupure), [&] {
            repondreJusquALaCoupure();
            EXPECT_EQ(
                hp().Label1.Caption(),
                QStringLiteral("Le compresseur vient de s'arrêter. Que pensez-vous du point de coupure ?"));
            EXPECT_EQ(hp().Check1.Caption(), QStringLiteral("Il est bon"));
            EXPECT_EQ(hp().Check4.Caption(), QStringLiteral("Je ne sais pas"));
            EXPECT_FALSE(hp().Check5.Visible());
            const Verdict v = repondre(c.coches);
            EXPECT_EQ(v.points, c.points);
            EXPECT_EQ(v.texte, QString::fromUtf8(c.texte));
            // The setting is up, and takes its hand-over once the verdict is scored.
            ASSERT_TRUE(reglage().Visible());
            EXPECT_TRUE(reglage().B_OK.Enabled());
            EXPECT_FALSE(hp().Visible());
            EXPECT_EQ(hp().Caption(), QStringLiteral("Point de coupure Haute Pression"));
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, QuestionEight, ::testing::Range(0, 7));

// The setting judged by its band, in whole tenths: the bounds belong to the bands they close.
struct Setting : PressHPTest, ::testing::WithParamInterface<int> {};

TEST_P(Setting, IsJudgedByItsBand) {
    const char* bas = "Votre point de coupure est trop bas pour un condenseur à air.";
    const char* juste =
        "Un point de coupure de 45 ou 46°C est un peu juste. Risques de coupure lors des pointes de "
        "chaleur de l'été.";
    const char* bon = "Votre réglage du point de coupure est correct.";
    const char* fort =
        "En principe votre réglage est un peu fort, mais il peut s'averer nécessaire dans le Sud de "
        "le France si le condenseur manque de puissance.";
    const char* haut =
        "Votre point de coupure est trop haut pour une installation de réfrigération. Cependant il "
        "peu se justifier sur certaines pompes à chaleur.";
    struct C {
        int dixiemes; // 0: the scroll bar left alone
        int points;
        const char* face;
        const char* texte;
    };
    const std::vector<C> kListe = {
        C{0, -1, "triste", bas},    C{449, -1, "triste", bas},  C{450, 0, "triste", juste},
        C{460, 0, "triste", juste}, C{461, 10, "rire", bon},    C{480, 10, "rire", bon},
        C{481, 1, "sourire", fort}, C{500, 1, "sourire", fort}, C{501, -1, "triste", haut}};
    const C& c = kListe[static_cast<std::size_t>(GetParam())];
    {
        ouvrir(tiragesJusquAuReglage(2, 46), [&] {
            repondreJusquALaCoupure();
            repondre({1});
            const qint16 possibles = e().Utilisateur.PossibleVestramo;
            if (c.dixiemes) reglage().HScroll1.setValue(c.dixiemes);
            const Verdict v = repondre({}, &reglage().B_OK);
            EXPECT_EQ(v.points, c.points);
            EXPECT_EQ(v.face, QString::fromUtf8(c.face));
            EXPECT_FALSE(v.boite);
            EXPECT_EQ(e().Utilisateur.PossibleVestramo, possibles + 10);
            EXPECT_EQ(hp().Label2.Caption(), QString::fromUtf8(c.texte));
            EXPECT_EQ(hp().Label2.ForeColor(), forms::colors::Black);
            EXPECT_TRUE(hp().Visible());
            EXPECT_TRUE(hp().B_Aide.Visible() && hp().B_Aide.Enabled());
            EXPECT_TRUE(hp().B_Suite.Enabled());
            EXPECT_FALSE(hp().B_OK.Enabled());
            EXPECT_FALSE(reglage().Enabled());
            EXPECT_EQ(e().NumeroQuestion, 10);
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, Setting, ::testing::Range(0, 9));

// All right from start to end: 110 possible, 110 earned; B_Suite closes both windows and gives
// the installation back as it was.
TEST_F(PressHPTest, AFullRunEndsOnSuiteWithTheInstallationPutBack) {
    ouvrir(tiragesJusquAuReglage(1, 47), [&] {
        const double top = main().ImCompresseur.Top(), hauteur = main().Picture1.Height();
        const double condTop = main().ImClicCond.Top(), deshyLeft = main().ImClikDeshy.Left();
        repondreJusquALaCoupure();
        repondre({1});
        reglage().HScroll1.setValue(470);
        repondre({}, &reglage().B_OK);
        EXPECT_EQ(e().PointsActuels, 110);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 110);
        ft::click(hp().B_Suite);
        EXPECT_FALSE(hp().Loaded());
        EXPECT_FALSE(reglage().Loaded());
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_EQ(main().ImCompresseur.Top(), top);
        EXPECT_EQ(main().Picture1.Height(), hauteur);
        EXPECT_EQ(main().ImClicCond.Top(), condTop);
        EXPECT_EQ(main().ImClikDeshy.Left(), deshyLeft);
        EXPECT_FALSE(main().L_HP.Visible());
        EXPECT_EQ(e().VoyantActif, -1);
        // Done: the hot spot refuses a second run.
        ft::click(main().ImClikPresHP);
        EXPECT_FALSE(hp().Loaded());
    });
}

// Closed before any answer: nothing counted, the hot spot opens it again.
TEST_F(PressHPTest, ClosingBeforeAnAnswerCountsNothing) {
    ouvrir({variante(1), variante(1)}, [&] {
        const qint16 series = e().SeriesRestantes;
        ft::closeBox(hp());
        EXPECT_EQ(e().SeriesRestantes, series);
        EXPECT_EQ(e().PressHPFait, 0);
        EXPECT_TRUE(main().Enabled());
        ft::click(main().ImClikPresHP);
        EXPECT_TRUE(hp().Visible());
        EXPECT_EQ(e().NumeroQuestion, 1);
    });
}

// Closed after the mount: the compressor and the gauges go back, the fluid label stays.
TEST_F(PressHPTest, ClosingAfterTheMountPutsTheCompressorBack) {
    ouvrir(tiragesJusquAuReglage(1, 40), [&] {
        const double top = main().ImCompresseur.Top();
        for (const std::vector<int>& b : std::vector<std::vector<int>>{{5}, {1, 3}, {1, 4}, {4}, {3}, {4}})
            repondre(b);
        ft::closeBox(hp());
        EXPECT_EQ(main().ImCompresseur.Top(), top);
        EXPECT_FALSE(main().L_HP.Visible() || main().L_Tk.Visible() || main().L_BP.Visible());
        EXPECT_TRUE(main().LabFluide.Visible());
        EXPECT_EQ(e().TexteReponse, QString());
    });
}

// A close asked while a step waits is taken once the step has ended; the answer counts once.
TEST_F(PressHPTest, ACloseDuringAStepWaitsForItsEnd) {
    ouvrir({variante(1), variante(1)}, [&] {
        ft::click(hp().Check5);
        ft::at(0.5, [&] {
            ft::closeBox(hp());
            EXPECT_TRUE(hp().Loaded());
            // Nor can the next question's box be ticked meanwhile.
            ft::click(hp().Check1);
            EXPECT_EQ(hp().Check1.Value(), 0);
        });
        ft::click(hp().B_OK);
        EXPECT_FALSE(hp().Loaded());
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        EXPECT_EQ(e().NumeroQuestion, 2);
    });
}

// Input is held off as on every question window of the module: during a step the boxes stay
// enabled, and one clicked springs back, scores nothing and does not bring OK back.
TEST_F(PressHPTest, ABoxClickedDuringAStepSpringsBack) {
    ouvrir({variante(1), variante(1)}, [&] {
        ft::click(hp().Check5);
        ft::at(0.5, [&] {
            EXPECT_TRUE(hp().Check2.Enabled());
            ft::click(hp().Check2);
            EXPECT_EQ(hp().Check2.Value(), 0);
            EXPECT_FALSE(hp().B_OK.Enabled());
        });
        ft::click(hp().B_OK);
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().PointsGagnes, 0);
        EXPECT_FALSE(hp().B_OK.Enabled());
    });
}

// Closed in the middle of a step's wait (its close box, or the setting window's), the test closes
// as the step ends; from then on nothing is scored, shown or written: no points, no sound, no
// answer box, no gauge, the status band as it was.
struct FermeturePendantUneAttente {
    const char* nom;
    int reponses; // questions answered right before the one whose step is interrupted
    bool parLeReglage;
};
struct ClosedDuringAWait : PressHPTest, ::testing::WithParamInterface<FermeturePendantUneAttente> {};

TEST_P(ClosedDuringAWait, NothingHappensAfter) {
    const FermeturePendantUneAttente& c = GetParam();
    ouvrir(tiragesJusquAuReglage(1, 40), [&] {
        const std::vector<std::vector<int>> justes{{5}, {1, 3}, {1, 4}, {4}, {3}, {4}, {5}, {3}};
        for (int i = 0; i < c.reponses; ++i)
            repondre(justes[static_cast<std::size_t>(i)]);
        if (c.parLeReglage) attendreCoupure();
        for (int n : justes[static_cast<std::size_t>(c.reponses)])
            ft::click(*hp().cases()[static_cast<std::size_t>(n - 1)]);
        ft::at(0.5, [&] { ft::closeBox(c.parLeReglage ? static_cast<forms::Form&>(reglage()) : hp()); });
        ft::click(hp().B_OK);
        ASSERT_FALSE(hp().Loaded());
        const qint16 points = e().PointsActuels, possibles = e().Utilisateur.PossibleVestramo;
        const QString bande = main().Label5.Caption();
        const auto sons = ft::played().size();
        ft::advance(60);
        EXPECT_EQ(e().PointsActuels, points);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, possibles);
        EXPECT_EQ(main().Label5.Caption(), bande);
        EXPECT_EQ(ft::played().size(), sons);
        EXPECT_FALSE(messageOuvert());
        EXPECT_FALSE(main().L_HP.Visible());
        EXPECT_FALSE(forms::exists<installation::RéglPresHP>() && reglage().Loaded());
        EXPECT_TRUE(main().Enabled());
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedDuringAWait,
                         ::testing::Values(FermeturePendantUneAttente{"QuestionTwo", 1, false},
                                           FermeturePendantUneAttente{"QuestionFive", 4, false},
                                           FermeturePendantUneAttente{"Setting", 7, true}),
                         [](const auto& i) { return std::string(i.param.nom); });

// The setting window goes with the test, and the test with the setting window.
TEST_F(PressHPTest, ClosingTheSettingClosesTheTest) {
    ouvrir(tiragesJusquAuReglage(2, 46), [&] {
        repondreJusquALaCoupure();
        repondre({1});
        ft::closeBox(reglage());
        EXPECT_FALSE(hp().Loaded());
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 100);
        EXPECT_TRUE(main().Enabled());
    });
}

TEST_F(PressHPTest, ClosingTheTestClosesTheSetting) {
    ouvrir(tiragesJusquAuReglage(2, 46), [&] {
        repondreJusquALaCoupure();
        repondre({1});
        repondre({}, &reglage().B_OK);
        ft::closeBox(hp());
        EXPECT_FALSE(reglage().Loaded());
    });
}

// After the last step, the help opens the notes on the switch, which close the test and the setting.
TEST_F(PressHPTest, TheHelpOpensTheNotesAndClosesTheTest) {
    ouvrir(tiragesJusquAuReglage(2, 46), [&] {
        repondreJusquALaCoupure();
        repondre({1});
        repondre({}, &reglage().B_OK);
        ft::click(hp().B_Aide);
        // The main window's activation on the way has dropped the module's reference to the notes.
        installation::PressHP2* notes = nullptr;
        for (forms::Form* f : forms::allForms())
            if (auto* n = dynamic_cast<installation::PressHP2*>(f); n && n->Visible()) notes = n;
        ASSERT_NE(notes, nullptr);
        EXPECT_FALSE(hp().Loaded());
        EXPECT_FALSE(reglage().Loaded());
        EXPECT_FALSE(main().Enabled());
        ft::click(notes->B_Annuler);
        EXPECT_TRUE(main().Enabled());
        EXPECT_FALSE(main().L_HP.Visible());
    });
}

} // namespace
