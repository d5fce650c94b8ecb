// Every window of the four programs, at 100 % (15 twips per pixel) and at 125 % (12): each text a
// window shows is seen whole. A caption is cut when it needs more room than its control gives and
// the control neither wraps nor sizes itself to it, when it runs past the edge of its window (or of
// the frame or picture box that holds it), or when a list, a box or a button of the same window
// lies over it, or, on the windows whose texts stand on a drawing, when the drawing under it is not
// plain. Windows that show their texts step by step are driven to the steps that show the longest
// ones.
#include "basics/accueil.h"
#include "basics/circlim.h"
#include "basics/circlim2.h"
#include "basics/cirelem.h"
#include "basics/diaptemeva.h"
#include "basics/etatsession.h"
#include "basics/infocirclim2.h"
#include "basics/kmgene.h"
#include "basics/manuel.h"
#include "basics/modgene.h"
#include "common/fichepilote.h"
#include "common/paths.h"
#include "fit/program.h"
#include "forms/app.h"
#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/listbox.h"
#include "forms/optionbutton.h"
#include "forms/picturebox.h"
#include "forms/screen.h"
#include "forms/scrollbar.h"
#include "forms/shape.h"
#include "forms/slider.h"
#include "forms/statusbar.h"
#include "forms/surface.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include "installation/exercises/bouteilleanticoups1.h"
#include "installation/exercises/cf_vem2.h"
#include "installation/exercises/cf_vem3.h"
#include "installation/exercises/compschema.h"
#include "installation/exercises/condenseur2.h"
#include "installation/exercises/detendeurq.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/detendeurs.h"
#include "installation/exercises/palubouantcoup2.h"
#include "installation/exercises/prhuil2.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/cfvoyant2.h"
#include "installation/questions/paluboutantcoup.h"
#include "installation/questions/palucompresseur.h"
#include "installation/questions/palucondenseur.h"
#include "installation/questions/paludeshydrateur.h"
#include "installation/questions/paludeshydrateur2.h"
#include "installation/questions/palupresshuil.h"
#include "installation/questions/paluvem.h"
#include "installation/questions/paluvoyliquide.h"
#include "installation/switches/cfpresecbp.h"
#include "installation/switches/cfprsebpsch.h"
#include "installation/switches/presshp.h"
#include "installation/switches/presshp2.h"
#include "installation/switches/reglpreshp.h"
#include "launcher/accueil.h"
#include "launcher/bienvenue.h"
#include "launcher/etatlanceur.h"
#include "launcher/grputili.h"
#include "launcher/login.h"
#include "launcher/login1.h"
#include "launcher/quiz/choixqcm.h"
#include "launcher/quiz/nouvelqcm.h"
#include "launcher/quiz/qcmkm4.h"
#include "launcher/quiz/resultatqcm.h"
#include "launcher/resgrp.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/diagrams/accueil427.h"
#include "refrigerants/diagrams/cycler427a.h"
#include "refrigerants/diagrams/diag134a.h"
#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/frame/accueil.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/diagramme.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/frame/imageintro.h"
#include "refrigerants/frame/normes.h"
#include "refrigerants/frame/schema.h"
#include "refrigerants/grid/fluide.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"
#include "refrigerants/quiz/nouvelqcm.h"
#include "refrigerants/quiz/qcmfluide.h"
#include "sharedwindows/calculator.h"
#include "support/practicalanswers.h"
#include "support/programcopy.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace ft = forms::testing;
using fit::Program;

namespace {

using Launcher = Program;
using Installation = Program;
using Basics = Program;
using Refrigerants = Program;

TEST_P(Launcher, EveryWindowShowsItsTextsWhole) {
    forms::app().setTitle(QStringLiteral("KORMILAN5"));
    launcher::reinitialiserEtat();
    // Groups named with the eleven letters a group's name may have before its ".KM4".
    for (const char* groupe : {"Groupes/FRIGORISTES.KM4", "Groupes/MAINTENANCE.KM4"})
        writeFile(QString::fromUtf8(groupe), readFile(QStringLiteral("Groupes/DEMO.KM4")));
    auto& main = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&main);
    main.Show();
    look(QStringLiteral("Bienvenue"));
    open<launcher::Accueil>();
    open<launcher::Login>();
    open<launcher::Login1>();
    open<launcher::GrpUtili>();
    open<launcher::ResGrp>();
    open<launcher::ChoixQCM>();
    open<launcher::NouvelQCM>();
    open<launcher::QCMkm4>();
    open<launcher::ResultatQCM>();
    expectNone();
    launcher::reinitialiserEtat();
}

INSTANTIATE_TEST_SUITE_P(Scales, Launcher, ::testing::Values(15, 12));

TEST_P(Installation, EveryWindowShowsItsTextsWhole) {
    installationRun([&](installation::Vestramo&) {
        look(QStringLiteral("Vestramo"));
        open<installation::Message>();
        open<installation::BouteilleAntiCoups1>();
        open<installation::CF_Voyant2>();
        open<installation::PaluDéshydrateur2>();
        open<installation::PressHP2>();
        open<modules::Calculator>();
        open<installation::PaluVem>();
        open<installation::PaluDeshydrateur>();
        open<installation::PaluVoyLiquide>();
        open<installation::PaluPressHuil>();
        open<installation::PaluCondenseur>();
        open<installation::PaluCompresseur>();
        open<installation::PaluBoutAntCoup>();
        open<installation::CfPreSecBP>();
        open<installation::DétendeurQ>();
        {
            // The bulb's temperature at both ends of the adjusting screw.
            auto& s = forms::form<installation::DétendeurS>();
            s.Show();
            for (int v : {s.HScroll1.Max(), s.HScroll1.Min()}) {
                s.HScroll1.dragTo(v - s.HScroll1.Min());
                s.HScroll1.endDrag();
                ft::advance(0.15);
                look(QStringLiteral("DétendeurS at %1").arg(v));
            }
            s.Unload();
        }
        open<installation::DétendeurQ2>();
        open<installation::CF_VEM2>();
        open<installation::CF_vem3>();
        open<installation::Condenseur2>();
        open<installation::CompSchéma>();
        // Each refrigerant it may draw, whose name it writes on the installation's receiver.
        for (double fluide : {0.1, 0.5, 0.9}) {
            ft::fixRandom({0.5, fluide});
            open<installation::PaluBouAntCoup2>();
        }
        open<installation::PrHuil2>();
        open<installation::PressHP>();
        open<installation::RéglPresHP>();
        open<installation::CfPrSeBPsch>();
    });
}

// The question windows through their whole series: each question, the answer box of a wrong
// answer, what each step prints, and the end, with each variant of every question.
TEST_P(Installation, EveryQuestionSeriesShowsItsTextsWhole) {
    installationRun([&](installation::Vestramo&) {
        for (int variante = 1; variante <= 3; ++variante) {
            // Wrong answers show the answer box at every question; right ones the series' end too.
            const bool juste = variante == 1;
            serie<installation::PaluVem>(variante, juste);
            serie<installation::PaluDeshydrateur>(variante, juste);
            serie<installation::PaluVoyLiquide>(variante, juste);
            serie<installation::PaluPressHuil>(variante, juste);
            serie<installation::PaluCondenseur>(variante, juste);
            serie<installation::PaluCompresseur>(variante, juste);
            serie<installation::PaluBoutAntCoup>(variante, juste);
            serie<installation::CfPreSecBP>(variante, juste);
            serie<installation::DétendeurQ>(variante, juste);
            serie<installation::DétendeurQ2>(variante, juste);
        }
    });
}

// The high-pressure switch test through its nine questions with each refrigerant: the rise to the
// trip between its seventh and eighth, and the cut-out set with the screwdriver at the ninth.
TEST_P(Installation, TheHighPressureSwitchTestShowsEveryTextWhole) {
    installationRun([&](installation::Vestramo& main) {
        for (int fluide = 1; fluide <= 3; ++fluide) {
            if (!main.Loaded()) break;
            installation::etat().PressHPFait = 0;
            // Each question in the variant of the refrigerant's number, the highest cut-out.
            std::vector<double> tirages(8, (fluide - 0.5) / 3);
            tirages.push_back(25.5 / 26);
            ft::fixRandom(tirages);
            ft::click(main.ImClikPresHP);
            auto& w = forms::form<installation::PressHP>();
            for (int q = 1; q <= 12 && w.Loaded() && w.Check1.Enabled(); ++q) {
                // The rise to the trip hides the window.
                for (int i = 0; i < 1000 && w.Loaded() && !w.Visible(); ++i)
                    ft::advance(0.3);
                const QString quand = QStringLiteral("PressHP fluid %1, question %2").arg(fluide).arg(q);
                look(quand);
                forms::CommandButton* ok = &w.B_OK;
                if (forms::exists<installation::RéglPresHP>() &&
                    forms::form<installation::RéglPresHP>().Visible())
                    ok = &forms::form<installation::RéglPresHP>().B_OK;
                else
                    ft::click(*w.cases()[static_cast<std::size_t>(q % 5)]);
                lookAtTheAnswerBox(quand + QStringLiteral(", being judged"));
                ft::click(*ok);
                look(quand + QStringLiteral(", answered"));
            }
            while (ft::takeFixedRandom()) {
            }
            for (forms::Form* f : forms::allForms())
                if (f != &main && f->Loaded() && f->Visible() && !forms::Ended()) ft::closeBox(*f);
        }
    });
}

// The accumulator's sizing before its answer, after a right one and after a wrong one, with each
// refrigerant it may draw.
TEST_P(Installation, TheAccumulatorShowsEveryTextWhole) {
    installationRun([&](installation::Vestramo&) {
        for (int fluide = 1; fluide <= 3; ++fluide)
            for (bool juste : {true, false}) {
                // The widest charge it prints, 28 kg.
                ft::fixRandom({18.5 / 20, (fluide - 0.5) / 3});
                auto& w = forms::form<installation::PaluBouAntCoup2>();
                w.Show();
                const QString quand =
                    QStringLiteral("fluid %1, %2").arg(fluide).arg(juste ? "right" : "wrong");
                look(quand + QStringLiteral(", before the answer"));
                int valeur = installation::PaluBouAntCoup2::kHaut;
                for (int v = 0; v <= installation::PaluBouAntCoup2::kHaut; ++v)
                    if (installation::PaluBouAntCoup2::volumeJuste(w.VolumeAttendu, v) == juste) {
                        valeur = v;
                        if (juste) break;
                    }
                w.VScroll1.dragTo(installation::PaluBouAntCoup2::kHaut - valeur);
                w.VScroll1.endDrag();
                look(quand + QStringLiteral(", the volume set"));
                lookAtTheAnswerBox(quand + QStringLiteral(", the answer box"));
                ft::click(w.B_OK);
                look(quand + QStringLiteral(", after the answer"));
                if (w.Loaded()) w.Unload();
                if (forms::exists<installation::BouteilleAntiCoups1>() &&
                    forms::form<installation::BouteilleAntiCoups1>().Loaded())
                    forms::form<installation::BouteilleAntiCoups1>().Unload();
            }
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, Installation, ::testing::Values(15, 12));

TEST_P(Basics, EveryWindowShowsItsTextsWhole) {
    startModule<basics::KMgene>(QStringLiteral("PALUNDRE"), basics::reinitialiserEtat);
    look(QStringLiteral("KMgene"));
    open<basics::Accueil>();
    open<basics::Manuel>();
    open<basics::DiapTemEva>();
    open<basics::CirElem>();
    open<basics::InfoCirClim2>();
    open<basics::CirClim>();
    open<basics::CirClim2>();
    expectNone();
    basics::reinitialiserEtat();
}

// The air-conditioning circuit through its eleven questions, answered right or answered wrong
// (the pictures a wrong answer brings are closed as a trainee closes them), to its end. Each run is
// a test of its own: closing the main window ends the module.
class AirConditioner : public Program {
  protected:
    void run(bool juste) {
        auto& main = startModule<basics::KMgene>(QStringLiteral("PALUNDRE"), basics::reinitialiserEtat);
        QTest::mouseClick(ft::widget(main.Toolbar1.Buttons(QStringLiteral("EXERCICES"))), Qt::LeftButton);
        basics::etat().EtapeExercice = 1;
        basics::ModGene::ActiverSuite();
        QTest::mouseClick(ft::widget(main.Toolbar1.Buttons(QStringLiteral("SUITE"))), Qt::LeftButton);
        auto& c = forms::form<basics::CirClim>();
        int posees = 0;
        for (int k = 1; k <= 11 && c.Loaded(); ++k) {
            for (int i = 0; i < 400 && c.attente() != basics::CirClim::Attente::Posee; ++i) {
                ft::advance(0.05);
                for (forms::Form* f : forms::allForms())
                    if (f != &main && f != &c && f->Loaded() && f->Visible()) {
                        look(QStringLiteral("%1 after answer %2").arg(f->Name()).arg(k - 1));
                        ft::closeBox(*f);
                    }
            }
            if (c.attente() != basics::CirClim::Attente::Posee) break;
            ++posees;
            const QString quand =
                QStringLiteral("CirClim %1, question %2").arg(juste ? "right" : "wrong").arg(k);
            look(quand);
            const int n = basics::etat().TypeQuestion;
            ft::type(c.Reponse(n),
                     juste ? QString::number(basics::CirClim::Attendue(n)) : QStringLiteral("1"));
            ft::at(0.3, [this, quand] { look(quand + QStringLiteral(", being judged")); });
            ft::click(c.B_Valid);
            look(quand + QStringLiteral(", answered"));
        }
        EXPECT_EQ(posees, 11) << "the questions were not all asked";
        ft::advance(2);
        look(QStringLiteral("CirClim %1, at its end").arg(juste ? "right" : "wrong"));
        for (forms::Form* f : forms::allForms())
            if (f != &main && f->Loaded()) f->Unload();
        if (main.Loaded()) main.Unload();
        expectNone();
        basics::reinitialiserEtat();
    }
};

TEST_P(AirConditioner, AnsweredRightItShowsEveryStateWhole) {
    run(true);
}

TEST_P(AirConditioner, AnsweredWrongItShowsEveryStateWhole) {
    run(false);
}

INSTANTIATE_TEST_SUITE_P(Scales, AirConditioner, ::testing::Values(15, 12));

INSTANTIATE_TEST_SUITE_P(Scales, Basics, ::testing::Values(15, 12));

TEST_P(Refrigerants, EveryWindowShowsItsTextsWhole) {
    auto& main =
        startModule<refrigerants::DepartTV>(QStringLiteral("TAVERNO"), refrigerants::reinitialiserEtat);
    look(QStringLiteral("DepartTV"));
    open<refrigerants::Accueil>();
    open<refrigerants::Accueil427>();
    open<refrigerants::ImageIntro>();
    open<refrigerants::Diagramme>();
    open<refrigerants::Schema>();
    open<refrigerants::Normes>();
    open<refrigerants::NouvelQCM>();
    {
        // The quiz asked to its end, where its notice says so.
        ft::advance(1);
        ft::choose(main.Menu_QCM);
        auto& q = forms::form<refrigerants::QCMfluide>();
        look(QStringLiteral("QCMfluide"));
        for (int i = 0; i < 20 && q.Enabled(); ++i)
            ft::click(q.B_A);
        look(QStringLiteral("QCMfluide at its end"));
        q.Unload();
    }
    open<refrigerants::Fluide>();
    open<refrigerants::Cours>();
    // The R134a exercise's list of measurements shows at the first point clicked.
    ft::advance(1);
    ft::choose(main.Menu_Diag134a);
    ft::advance(13);
    ft::click(forms::form<refrigerants::Diag134a>().Img_aspiration);
    look(QStringLiteral("Diag134a"));
    forms::form<refrigerants::Diag134a>().Unload();
    open<refrigerants::Diag410A>();
    open<refrigerants::CycleR427A>();
    open<modules::CalculatorTV>();
    expectNone();
    refrigerants::reinitialiserEtat();
}

// The practical exercise writes each answer beside its number: every mark named with the longest
// name its list offers, then every step of the commissioning with the task it accepts.
TEST_P(Refrigerants, ThePracticalExerciseShowsEveryAnswerWhole) {
    auto& main =
        startModule<refrigerants::DepartTV>(QStringLiteral("TAVERNO"), refrigerants::reinitialiserEtat);
    ft::advance(1);
    ft::choose(main.Menu_Questions);
    auto& marks = forms::form<refrigerants::Questions>();
    look(QStringLiteral("mark 1"));
    for (int m = 1; m <= 17; ++m) {
        forms::ComboBox& c = *marks.Combo[m - 1];
        const QFontMetrics fm(ft::widget(*marks.Lab_Q[m - 1])->font());
        int longest = 0;
        for (int k = 1; k < c.ListCount(); ++k)
            if (fm.horizontalAdvance(c.List(k)) > fm.horizontalAdvance(c.List(longest))) longest = k;
        c.setListIndex(longest);
        look(QStringLiteral("mark %1").arg(m + 1));
    }
    ft::choose(marks.Manu_Continuer);
    auto& steps = forms::form<refrigerants::MisService>();
    look(QStringLiteral("step 1"));
    for (int s = 1; s <= 14; ++s) {
        forms::ComboBox& c = *steps.Combo[s - 1];
        for (int k = 0; k < c.ListCount(); ++k)
            if (c.List(k) == QString::fromUtf8(practicalanswers::kFirstOrder[s - 1])) c.setListIndex(k);
        look(QStringLiteral("step %1").arg(s + 1));
    }
    // Each answer, on as many lines as it takes, ends above the next step's number and list.
    for (int s = 1; s < 14; ++s) {
        const QRect answer = ft::widget(*steps.Lab_Q[s - 1])->geometry();
        for (forms::Control* next :
             std::initializer_list<forms::Control*>{steps.Lab_Q[s].get(), steps.Combo[s].get()})
            EXPECT_LT(answer.bottom(), ft::widget(*next)->geometry().top())
                << GetParam() << " twips per pixel: \"" << steps.Lab_Q[s - 1]->Caption().toStdString()
                << "\" meets the next row";
    }
    expectNone();
    refrigerants::reinitialiserEtat();
}

INSTANTIATE_TEST_SUITE_P(Scales, Refrigerants, ::testing::Values(15, 12));

} // namespace
