// The refrigerants module's two diagram exercises through every state a trainee meets, at 100 %
// and at 125 %: the R134a exercise with each scenario, its measurements ticked right and wrong,
// each point traced right and wrong, each line its sequence prints and its end; the R410A quiz
// with each case of its panels, each question answered right and wrong, the readout, the marks,
// the help, the calculator, the score and its end. Each text they show is seen whole.
#include "fit/program.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include "refrigerants/diagrams/diag134a.h"
#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/diagrams/quiz410a.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "support/pointer.h"
#include "support/scenarios134a.h"

#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace ft = forms::testing;

namespace {

// What the windows show now: each visible text with its place, so that a change is seen.
QString shown(forms::Container& c) {
    QString s;
    for (forms::Control* ctl : c.controls()) {
        QWidget* w = ft::widget(*ctl);
        if (!w || !w->isVisible() || !ctl->Visible()) continue;
        const QRect r = w->geometry();
        s += QStringLiteral("%1@%2,%3,%4,%5")
                 .arg(ctl->Name())
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height());
        if (auto* l = dynamic_cast<forms::Label*>(ctl)) s += l->Caption();
        if (auto* t = dynamic_cast<forms::TextBox*>(ctl)) s += t->Text();
        if (auto* b = dynamic_cast<forms::StatusBar*>(ctl))
            for (int k = 1; k <= b->PanelCount(); ++k)
                s += u'|' + b->Panels(k).shownText();
        if (auto* inner = dynamic_cast<forms::Container*>(ctl)) s += u'{' + shown(*inner) + u'}';
        s += u';';
    }
    return s;
}

QString shownEverywhere() {
    QString s;
    for (forms::Form* f : forms::allForms())
        if (f->Loaded() && f->Visible()) s += f->Name() + u'{' + shown(*f) + u'}';
    return s;
}

class Diagrams : public fit::Program {
  protected:
    refrigerants::DepartTV& start() {
        auto& main =
            startModule<refrigerants::DepartTV>(QStringLiteral("TAVERNO"), refrigerants::reinitialiserEtat);
        ft::advance(1);
        last_.clear();
        return main;
    }
    void stop(refrigerants::DepartTV& main) {
        for (forms::Form* f : forms::allForms())
            if (f != &main && f->Loaded()) f->Unload();
        if (main.Loaded()) main.Unload();
        refrigerants::reinitialiserEtat();
    }
    // Another trainee's attempt in the same run: the exercise's done flag forgotten before the main
    // window's refresh, a second after the close, looks at its menu.
    void again(qint16 refrigerants::EtatSession::*termine) {
        refrigerants::etat().*termine = refrigerants::Faux;
        ft::advance(1.5);
        last_.clear();
    }
    // Looks when what the windows show has changed since the last look.
    void lookIfChanged(const QString& when) {
        const QString now = shownEverywhere();
        if (now == last_) return;
        last_ = now;
        look(when);
    }
    // Lets time pass a quarter second at a time, looking at each change, until `done` or `seconds`.
    void follow(const QString& when, double seconds, const std::function<bool()>& done = {}) {
        for (double t = 0; t < seconds && !(done && done()); t += 0.25) {
            ft::advance(0.25);
            lookIfChanged(when);
        }
    }
    QString last_;
};

TEST_P(Diagrams, TheR134aExerciseShowsEveryStepWhole) {
    auto& main = start();
    for (int scenario = 1; scenario <= 4; ++scenario)
        for (bool juste : {true, false}) {
            const QString run =
                QStringLiteral("Diag134a scenario %1, %2").arg(scenario).arg(juste ? "right" : "wrong");
            ft::fixRandom({(scenario - 0.5) / 4});
            ft::choose(main.Menu_Diag134a);
            auto& w = forms::form<refrigerants::Diag134a>();
            look(run + QStringLiteral(", opened"));
            follow(run + QStringLiteral(", introduction"), 60, [&] { return w.Img_aspiration.Enabled(); });
            if (!juste) {
                // The help line after 50 s of measuring, and the help's face on the first point.
                follow(run + QStringLiteral(", the help line"), 51);
                ft::choose(w.MenuDiag134a_Aide);
                lookIfChanged(run + QStringLiteral(", the help's face"));
            }
            // Each measuring point with the right items ticked, or every wrong one.
            struct Mesure {
                forms::Image* point;
                const char* nom;
                std::vector<int> items;
            };
            const Mesure mesures[] = {{&w.Img_aspiration, "the suction", {0, 2}},
                                      {&w.Img_EntDet, "the valve inlet", {4}},
                                      {&w.Img_Ref, "the discharge", {1, 3}},
                                      {&w.Img_SorEva, "the evaporator outlet", {5}}};
            for (const Mesure& m : mesures) {
                const QString at = run + QStringLiteral(", measuring at ") + QString::fromUtf8(m.nom);
                ft::click(*m.point);
                lookIfChanged(at + QStringLiteral(", the list"));
                for (int i = 0; i < 6; ++i)
                    if ((std::find(m.items.begin(), m.items.end(), i) != m.items.end()) == juste)
                        ft::clickItem(w.List1, i);
                lookIfChanged(at + QStringLiteral(", ticked"));
                ft::click(w.B_OK);
                lookIfChanged(at + QStringLiteral(", measured"));
            }
            // Each point traced where it lies, or off it: a pressure too low for the suction and the
            // valve inlet, an enthalpy too high for the discharge and the outlet; each point off
            // is told in a message box.
            const std::size_t boites = ft::msgBoxes().size();
            // The points first expected: suction (h1, y1), discharge (h2, y2), valve inlet (h3, y2),
            // valve outlet (h3, y1), on the rows where the chart draws the measured pressures.
            const Scenario134a& p = kScenarios134a[scenario - 1];
            const refrigerants::ScenarioR134a& d = refrigerants::scenarioR134a(scenario);
            const std::pair<double, double> justes[] = {
                {p.h1, d.y1}, {p.h2, d.y2}, {p.h3, d.y2}, {p.h3, d.y1}};
            for (int k = 1; k <= 4; ++k) {
                const QString at = run + QStringLiteral(", point %1").arg(k);
                follow(at + QStringLiteral(" awaited"), 120, [&] { return w.clicAttendu; });
                ASSERT_TRUE(w.clicAttendu) << at.toStdString();
                auto [px, py] = justes[k - 1];
                if (!juste) (k % 2 ? py : px) += k % 2 ? 30 : 20;
                const auto [x, y] = pixelCorner(w.Picture1, px, py);
                pointTo(w.Picture1, x, y);
                lookIfChanged(at + QStringLiteral(", the readout"));
                ft::clickPoint(w.Picture1, x, y);
                lookIfChanged(at + QStringLiteral(", traced"));
            }
            EXPECT_EQ(ft::msgBoxes().size() - boites, juste ? 0u : 4u) << run.toStdString();
            follow(run + QStringLiteral(", to its end"), 120, [&] { return w.Label16.Visible(); });
            EXPECT_TRUE(w.Label16.Visible()) << run.toStdString();
            follow(run + QStringLiteral(", at its end"), 4);
            ft::choose(w.MenuDiag134a_Fermer);
            again(&refrigerants::EtatSession::Diag134aTermine);
        }
    stop(main);
    expectNone();
}

TEST_P(Diagrams, TheR410AQuizShowsEveryQuestionWhole) {
    // Five openings: each case of the panels of questions 7 to 10, the first and last cases of the
    // others; answered right in the odd ones, wrong in the even ones.
    auto& main = start();
    for (int run = 1; run <= 5; ++run) {
        const bool juste = run % 2 == 1;
        const QString ouverture =
            QStringLiteral("Diag410A opening %1, %2").arg(run).arg(juste ? "right" : "wrong");
        std::vector<double> tirages;
        std::vector<int> cas(13, 0);
        for (int k = 1; k <= 10; ++k) {
            const int n = refrigerants::nombreCas410A(k);
            cas[static_cast<std::size_t>(k)] =
                k <= 6 ? std::max(1, n - (run - 1) * (n - 1) / 4) : std::min(run, n);
            tirages.push_back((cas[static_cast<std::size_t>(k)] - 0.5) / n);
        }
        cas[12] = cas[10];
        ft::fixRandom({tirages[0]});
        ft::choose(main.Menu_Diag410A);
        auto& w = forms::form<refrigerants::Diag410A>();
        for (int q = 1; q <= 12; ++q) {
            const QString at = ouverture + QStringLiteral(", question %1").arg(q);
            ASSERT_EQ(refrigerants::etat().QuestionDiag410A, q) << at.toStdString();
            lookIfChanged(at);
            if (q >= 7) follow(at + QStringLiteral(", its pause"), 1.25);
            ft::choose(w.MenuDiag410A_Aide);
            lookIfChanged(at + QStringLiteral(", the help"));
            // The readout where the pressure is highest, right of the question, then over the
            // diagram's middle.
            pointTo(w, 8500, 0);
            lookIfChanged(at + QStringLiteral(", the readout at the top"));
            pointTo(w, 6500, 4500);
            lookIfChanged(at + QStringLiteral(", the readout"));
            if (q >= 7 && q <= 10) {
                // Two marks, as for a difference of enthalpies along the evaporating pressure.
                for (double x : {3000.0, 7300.0}) {
                    pointTo(w, x, 5000);
                    ft::clickPoint(w, x, 5000);
                    lookIfChanged(at + QStringLiteral(", a mark"));
                }
            }
            if (q == 7) {
                ft::choose(w.MenuDiag410A_Calculatrice);
                lookIfChanged(at + QStringLiteral(", the calculator"));
            }
            const int avant = refrigerants::etat().PointsActuels;
            if (q == 11) {
                ft::click(w.Option1[juste ? 3 : 0]);
                lookIfChanged(at + QStringLiteral(", an option chosen"));
                ft::choose(w.MenuDiag410A_Valider);
            } else {
                // The answer the window takes as right, that a trainee reads off the diagram.
                const double e = refrigerants::attendu410A(q, cas[static_cast<std::size_t>(q)]).attendu;
                // As a trainee types a result read to the hundredth, or one far off.
                const QString texte = QString::number(juste ? e : e * 1.5 + 10, 'f', 2);
                ft::click(w.Text1);
                lookIfChanged(at + QStringLiteral(", the box clicked"));
                ft::type(w.Text1, texte);
                lookIfChanged(at + QStringLiteral(", typed"));
                if (texte.toDouble() == 0)
                    ft::choose(w.MenuDiag410A_Valider);
                else
                    ft::type(w.Text1, QStringLiteral("\r"));
            }
            lookIfChanged(at + QStringLiteral(", scored"));
            EXPECT_EQ(refrigerants::etat().PointsActuels - avant, juste ? 10 : 0) << at.toStdString();
            EXPECT_TRUE(w.MenuDiag410A_Continuer.Enabled()) << at.toStdString();
            // The next question's case is its next draw (the sounds of the score draw theirs).
            while (ft::takeFixedRandom()) {
            }
            if (q < 10) ft::fixRandom({tirages[static_cast<std::size_t>(q)]});
            ft::keyForm(w, 40); // the down arrow goes on
        }
        EXPECT_TRUE(w.Label2.Visible()) << ouverture.toStdString();
        lookIfChanged(ouverture + QStringLiteral(", at its end"));
        follow(ouverture + QStringLiteral(", at its end"), 10);
        ft::choose(w.MenuDiag410A_Fermer);
        lookIfChanged(ouverture + QStringLiteral(", closed"));
        again(&refrigerants::EtatSession::Diag410ATermine);
    }
    stop(main);
    expectNone();
}

INSTANTIATE_TEST_SUITE_P(Scales, Diagrams, ::testing::Values(15, 12));

} // namespace
