// A logout while the program waits on the trainee's answer: the answer box, a verdict's message
// box, a step's pause, the high-pressure test's rise, the setting's last step. The logout's signal
// ends the module as the close of its main window does, and the trainee's record then holds every
// point the screen had told of, with its possible points.
#include "common/ficheutilisateur.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/presshp.h"
#include "installation/switches/reglpreshp.h"
#include "launcher/etatlanceur.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/practical/labelling.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"
#include "support/launcherroad.h"
#include "support/practicalanswers.h"
#include "support/programroad.h"

#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

namespace ft = forms::testing;

namespace {

// The kinds of wait, each at the moment its Part puts it.
enum class Attente { BoiteReponse, BoiteVerdict, PauseEtape, MonteeHP, Reglage };

struct Cas {
    Attente attente;
    const char* nom;
    // What the screen told before the logout: the module's points and possible points.
    int points, possibles;
};
// High-pressure test: question 1 is worth 10, questions 2 and 3 20 each, questions 4 to 9 10 each;
// right with one wrong box, question 1 earns 10 - 1 = 9, divided by 5 for the extra box: 2.
// Commissioning: the 17 marks named right (170 of 170), then step 1's task, "Vous gagnez 10 point.".
const Cas kCas[] = {
    {Attente::BoiteReponse, "AnswerBox", 2, 10},      {Attente::BoiteVerdict, "VerdictBox", 180, 180},
    {Attente::PauseEtape, "StepPause", 10, 10},       {Attente::MonteeHP, "QuestionSevensRise", 90, 90},
    {Attente::Reglage, "SettingsLastStep", 110, 110},
};
void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

struct LogoutDuringAWait : road::ProgramRoad, ::testing::WithParamInterface<std::tuple<Cas, int>> {
    QString moduleProgram() const override {
        return std::get<0>(GetParam()).attente == Attente::BoiteVerdict ? QStringLiteral("TAVERNO")
                                                                        : QStringLiteral("VESTRAMO");
    }
    void resetModule() override {
        installation::reinitialiserEtat();
        refrigerants::reinitialiserEtat();
    }

    // The logout's signal, `secondes` from now, while the program waits.
    void deconnexionDans(double secondes) {
        const int signal = std::get<1>(GetParam());
        ft::at(secondes, [signal] { std::raise(signal); });
    }

    // The high-pressure test from its hot spot, every question in its first variant, R404A drawn,
    // the cut-out drawn at 47 degC; `attente` says where the logout comes.
    void testHautePression(installation::Vestramo& w, Attente attente) {
        ft::fixRandom({0.1, 0.1, 0.1, 0.1, 0.5, 0.1, 0.1, 0.1, (47 - 35 + 0.5) / 26});
        ft::click(w.ImClikPresHP);
        auto& hp = forms::form<installation::PressHP>();
        const auto repondre = [&](std::vector<int> boites) {
            for (int b : boites)
                ft::click(*hp.cases()[static_cast<std::size_t>(b - 1)]);
            ft::click(hp.B_OK);
        };
        if (attente != Attente::MonteeHP && attente != Attente::Reglage) {
            // The answer box is up for the wrong box; the step's pause follows a right answer.
            deconnexionDans(0.5);
            repondre(attente == Attente::BoiteReponse ? std::vector<int>{5, 1} : std::vector<int>{5});
            return;
        }
        for (const std::vector<int>& b : std::vector<std::vector<int>>{{5}, {1, 3}, {1, 4}, {4}, {3}, {4}})
            repondre(b);
        if (attente == Attente::MonteeHP) {
            // Within the first message of the rise, "Observez, la HP monte !".
            deconnexionDans(3);
            repondre({5});
            return;
        }
        repondre({5});
        for (int i = 0; i < 400 && !hp.Visible(); ++i)
            ft::advance(0.3);
        ASSERT_TRUE(hp.Visible());
        repondre({1}); // "Il est bon"
        auto& r = forms::form<installation::RéglPresHP>();
        ASSERT_TRUE(r.Visible());
        r.HScroll1.setValue(470);
        deconnexionDans(0.5);
        ft::click(r.B_OK);
    }

    void lancerVestramo() {
        program(QStringLiteral("VESTRAMO"), [&] {
            auto& w = forms::form<installation::Vestramo>();
            forms::setMainForm(&w);
            forms::closeAtSessionEnd(); // as the program's start does
            ft::at(2, [&] { testHautePression(w, std::get<0>(GetParam()).attente); });
            w.Show();
            EXPECT_TRUE(forms::Ended());
        });
    }

    static void choisir(forms::ComboBox& c, const char* tache) {
        const QString nom = QString::fromUtf8(tache);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == nom) return c.setListIndex(i);
        ADD_FAILURE() << "not offered: " << tache;
    }

    // The practical exercise: the 17 marks named, then the commissioning's first step, whose box
    // stays up until the logout.
    void lancerTaverno() {
        program(QStringLiteral("TAVERNO"), [&] {
            auto& w = forms::form<refrigerants::DepartTV>();
            forms::setMainForm(&w);
            forms::closeAtSessionEnd();
            w.Show();
            ft::choose(w.Menu_Questions);
            auto& q = forms::form<refrigerants::Questions>();
            for (int m = 1; m <= refrigerants::practical::kMarks; ++m) {
                if (m == refrigerants::practical::kMarks) ft::expectMsgBox(forms::vbOK);
                choisir(*q.Combo[m - 1], practicalanswers::kMarkNames[m - 1]);
            }
            ft::choose(q.Manu_Continuer);
            auto& s = forms::form<refrigerants::MisService>();
            ft::expectMsgBox(forms::vbOK, 2);
            deconnexionDans(0.5);
            choisir(*s.Combo[0], practicalanswers::kFirstOrder[0]);
            EXPECT_TRUE(forms::Ended());
        });
    }
};

TEST_P(LogoutDuringAWait, LeavesEveryPointToldOnScreenInTheRecord) {
    const Cas& c = std::get<0>(GetParam());
    const bool taverno = c.attente == Attente::BoiteVerdict;
    const common::FicheUtilisateur before = record(3);
    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(taverno ? &launcher::Bienvenue::MenuTavernoEvaluation
                               : &launcher::Bienvenue::MenuVestramoEvaluation,
                       QStringLiteral("Léa Bonnet"), QStringLiteral("789"));
    });
    if (taverno)
        lancerTaverno();
    else
        lancerVestramo();

    const common::FicheUtilisateur after = record(3);
    const qint16 common::FicheUtilisateur::*points =
        taverno ? &common::FicheUtilisateur::PointsPratique : &common::FicheUtilisateur::PointsVestramo;
    const qint16 common::FicheUtilisateur::*possibles =
        taverno ? &common::FicheUtilisateur::PossiblePratique : &common::FicheUtilisateur::PossibleVestramo;
    EXPECT_EQ(after.*points, c.points);
    EXPECT_EQ(after.*possibles, c.possibles);
    EXPECT_EQ(after.TotalPoints, before.TotalPoints - before.*points + c.points);
    EXPECT_EQ(after.TotalPossible, before.TotalPossible - before.*possibles + c.possibles);
}

INSTANTIATE_TEST_SUITE_P(Waits, LogoutDuringAWait,
                         ::testing::Combine(::testing::ValuesIn(kCas), ::testing::Values(SIGTERM, SIGHUP)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nom) +
                                    (std::get<1>(i.param) == SIGTERM ? "BySigterm" : "BySighup");
                         });

} // namespace
