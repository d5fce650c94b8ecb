// During the second in which an exercise shows the score of an answer, its window is held off: it is
// disabled, and another answer tried then (a label dragged, a column clicked, the screw turned)
// starts nothing and scores nothing; once the second is over the window takes answers again. One row
// per exercise that shows its score so.
#include "installation_fixture.h"

#include "installation/exercises/condenseur2.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/detendeurs.h"
#include "installation/exercises/prhuil2.h"
#include "installation/skeleton/squelette.h"

using namespace Qt::StringLiterals;

namespace {

struct Exercice {
    const char* nom;
    // Opens the window ready for an answer and returns it.
    std::function<forms::Form&()> ouvrir;
    // The answer that starts a scoring step (it returns when the step is over).
    std::function<void(forms::Form&)> repondre;
    // Another answer, tried during the score's second and again after it.
    std::function<void(forms::Form&)> autre;
    // When the score's second starts after the answer, and the possible points of one answer.
    double score;
    int possibles;
    // Whether the window takes a second answer once the first is scored (some exercises are
    // answered once).
    bool reprend;
    // Closes the window as the trainee does once the exercise is over.
    std::function<void(forms::Form&)> fermer;
};

void PrintTo(const Exercice& x, std::ostream* os) {
    *os << x.nom;
}

forms::Label& legende(installation::PrHuil2& w, const QString& texte) {
    for (auto& colonne : w.L)
        for (forms::Label& l : colonne)
            if (l.Caption() == texte) return l;
    ADD_FAILURE() << texte.toStdString();
    return w.Label1;
}

const Exercice kExercices[] = {
    {"Condenseur",
     []() -> forms::Form& {
         forms::release<installation::Condenseur2>();
         auto& w = forms::form<installation::Condenseur2>();
         w.Show();
         return w;
     },
     [](forms::Form& f) {
         auto& w = static_cast<installation::Condenseur2&>(f);
         ft::drag(w.Label6, w.Label1);
     },
     [](forms::Form& f) {
         auto& w = static_cast<installation::Condenseur2&>(f);
         ft::drag(w.Label7, w.Label2);
     },
     0, 10, true, [](forms::Form& f) { ft::click(static_cast<installation::Condenseur2&>(f).Command1); }},
    {"PressostatHuile",
     []() -> forms::Form& {
         ft::fixRandom({0.125}); // layout 1
         forms::form<installation::Vestramo>().retenir();
         forms::release<installation::PrHuil2>();
         auto& w = forms::form<installation::PrHuil2>();
         w.Show();
         for (const QString& t : {u"A-0"_s, u"B-3"_s, u"D-4"_s, u"E-95"_s, u"F-14"_s, u"G-13"_s, u"H-96"_s})
             ft::click(legende(w, t));
         return w;
     },
     [](forms::Form& f) { ft::click(static_cast<installation::PrHuil2&>(f).B_OK); },
     [](forms::Form& f) { ft::click(legende(static_cast<installation::PrHuil2&>(f), u"A-3"_s)); }, 1, 80,
     false, [](forms::Form& f) { ft::closeBox(f); }},
    {"Detendeur",
     []() -> forms::Form& {
         ft::fixRandom({(2.0 - 1.19) / 2.7}); // a bulb exponent of 2
         forms::form<installation::Vestramo>().setEnabled(false);
         auto& s = forms::form<installation::DétendeurS>();
         s.Show();
         ft::advance(0.3);
         s.HScroll1.dragTo(300 - s.HScroll1.Min());
         s.HScroll1.endDrag();
         ft::advance(0.15);
         return s;
     },
     [](forms::Form& f) { ft::click(static_cast<installation::DétendeurS&>(f).B_OK); },
     [](forms::Form& f) { ft::click(static_cast<installation::DétendeurS&>(f).B_OK); }, 0, 10, false,
     [](forms::Form& f) {
         // Answered, the setting hands over to the last questions, closed in turn.
         ft::closeBox(f);
         ft::closeBox(forms::form<installation::DétendeurQ2>());
     }},
    {"Squelette",
     []() -> forms::Form& {
         auto& w = forms::form<installation::skeleton::Squelette>();
         w.Show();
         ft::click(w.Check1);
         return w;
     },
     [](forms::Form& f) { ft::click(static_cast<installation::skeleton::Squelette&>(f).B_OK); },
     [](forms::Form& f) {
         auto& w = static_cast<installation::skeleton::Squelette&>(f);
         ft::click(w.Check2);
         ft::click(w.B_OK);
     },
     0, 10, true, [](forms::Form& f) { ft::closeBox(f); }},
};

struct TenueDuScore : InstallationTest, ::testing::WithParamInterface<Exercice> {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
};

TEST_P(TenueDuScore, PendantLaSecondeDuScoreLaFenetreNePrendRien) {
    const Exercice& x = GetParam();
    run([&] {
        forms::Form& w = x.ouvrir();
        ASSERT_TRUE(w.Enabled());
        bool activeAuScore = true;
        int possiblesAuScore = -1;
        ft::at(x.score + 0.5, [&] {
            activeAuScore = w.Enabled();
            possiblesAuScore = e().Utilisateur.PossibleVestramo;
            x.autre(w);
        });
        ft::at(x.score + 0.9, [&] { x.autre(w); });
        x.repondre(w);
        ft::advance(0.2);
        EXPECT_FALSE(activeAuScore);
        EXPECT_EQ(possiblesAuScore, x.possibles);
        // Nothing tried during the second was counted.
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, x.possibles);
        ASSERT_TRUE(w.Loaded());
        EXPECT_TRUE(w.Enabled());
        if (x.reprend) {
            x.autre(w);
            EXPECT_EQ(e().Utilisateur.PossibleVestramo, 2 * x.possibles);
        }
        ft::advance(30); // whatever the window still shows after the score
        if (w.Loaded()) x.fermer(w);
        EXPECT_TRUE(main().Enabled());
    });
}

INSTANTIATE_TEST_SUITE_P(Exercices, TenueDuScore, ::testing::ValuesIn(kExercices),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
