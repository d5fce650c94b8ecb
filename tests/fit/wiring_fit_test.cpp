// The wiring exercises of the installation module through every state, at 100 % (15 twips per
// pixel) and at 125 % (12): each driven as a trainee drives it to its right end and to its wrong
// one, looking at every text of every window shown at each step (the main window's faces and score
// while a drop or an answer is scored, the answer box, the reference schematics, the panel's texts).
#include "fit/program.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/testing.h"
#include "installation/exercises/cf_vem2.h"
#include "installation/exercises/cf_vem3.h"
#include "installation/exercises/compschema.h"
#include "installation/exercises/prhuil2.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/cfprsebpsch.h"

#include <QString>
#include <utility>
#include <vector>

namespace ft = forms::testing;

namespace {

class Wiring : public fit::Program {
  protected:
    // A symbol dragged onto a place of the schematic, looked at during the face it brings, during
    // its score and after.
    void dropAndLook(forms::Image& symbole, forms::Image& cible, const QString& quand) {
        ft::at(0.5, [this, quand] { look(quand + QStringLiteral(", its face")); });
        ft::at(1.5, [this, quand] { look(quand + QStringLiteral(", its score")); });
        ft::drag(symbole, cible);
        look(quand);
    }
};

template <class T> forms::Image& named(T& w, const char* name) {
    for (forms::Image* i : w.symboles())
        if (i->Name() == QString::fromUtf8(name)) return *i;
    if constexpr (requires { w.fentes(); }) {
        for (forms::Image* i : w.fentes())
            if (i->Name() == QString::fromUtf8(name)) return *i;
    } else {
        for (forms::Image* i : w.cibles())
            if (i->Name() == QString::fromUtf8(name)) return *i;
    }
    ADD_FAILURE() << name;
    return *w.symboles().front();
}

// The compressor's schematic with each slot's right symbol, then with a wrong one in each slot (a
// decoy, or a right symbol of another slot), to the "&Suite" that eight drops show.
TEST_P(Wiring, TheCompressorSchematicShowsEveryStateWhole) {
    using P = std::pair<const char*, const char*>;
    const std::vector<P> justes = {{"Image6", "Image9"},  {"Image8", "Image11"}, {"Image2", "Image12"},
                                   {"Image5", "Image13"}, {"Image7", "Image14"}, {"Image4", "Image15"},
                                   {"Image3", "Image16"}, {"Image18", "Image19"}};
    const std::vector<P> fausses = {{"Image5", "Image9"},  {"Image1", "Image11"}, {"Image17", "Image12"},
                                    {"Image7", "Image13"}, {"Image2", "Image14"}, {"Image5", "Image15"},
                                    {"Image6", "Image16"}, {"Image2", "Image19"}};
    installationRun([&](installation::Vestramo&) {
        for (bool juste : {true, false}) {
            forms::release<installation::CompSchéma>();
            auto& w = forms::form<installation::CompSchéma>();
            w.Show();
            const QString fin = juste ? QStringLiteral("right") : QStringLiteral("wrong");
            look(QStringLiteral("CompSchéma %1, its instructions").arg(fin));
            for (const auto& [symbole, fente] : juste ? justes : fausses) {
                dropAndLook(named(w, symbole), named(w, fente),
                            QStringLiteral("CompSchéma %1, %2 on %3").arg(fin, symbole, fente));
            }
            EXPECT_TRUE(w.B_Suite.Visible());
            EXPECT_EQ(w.NombreDepots, 8);
            ft::click(w.B_Suite);
            look(QStringLiteral("CompSchéma %1, closed").arg(fin));
        }
    });
}

// The oil pressure switch's labels in each of their four layouts, chosen right or wrong, scored,
// then the reference wiring with its answer box, to the second "&Suite".
TEST_P(Wiring, TheOilPressureSwitchWiringShowsEveryStateWhole) {
    const char* const justes[] = {"A-0", "B-3", "D-4", "E-95", "F-14", "G-13", "H-96"};
    // A wrong label in every column, C included.
    const char* const fausses[] = {"A-13", "B-31", "C-31", "D-98", "E-14", "F-97", "G-95", "H-98"};
    installationRun([&](installation::Vestramo&) {
        for (int disposition = 1; disposition <= 4; ++disposition) {
            const bool juste = disposition % 2 == 1;
            const QString quand =
                QStringLiteral("PrHuil2 layout %1, %2").arg(disposition).arg(juste ? "right" : "wrong");
            ft::fixRandom({(disposition - 0.5) / 4});
            forms::release<installation::PrHuil2>();
            auto& w = forms::form<installation::PrHuil2>();
            w.Show();
            look(quand + QStringLiteral(", to choose"));
            ft::advance(2.5); // the invitation in its other colour
            for (const char* texte : juste ? std::vector<const char*>(std::begin(justes), std::end(justes))
                                           : std::vector<const char*>(std::begin(fausses), std::end(fausses)))
                for (auto& colonne : w.L)
                    for (forms::Label& l : colonne)
                        if (l.Caption() == QString::fromUtf8(texte)) ft::click(l);
            look(quand + QStringLiteral(", chosen"));
            ft::at(0.5, [this, quand] { look(quand + QStringLiteral(", its face")); });
            ft::at(1.5, [this, quand] { look(quand + QStringLiteral(", its score")); });
            ft::click(w.B_OK);
            EXPECT_EQ(installation::etat().PointsActuels, juste ? 80 : -8) << quand.toStdString();
            installation::etat().PointsActuels = 0;
            look(quand + QStringLiteral(", scored"));
            lookAtTheAnswerBox(quand + QStringLiteral(", the reference wiring and its answer box"));
            ft::click(w.B_Suite);
            look(quand + QStringLiteral(", the reference wiring"));
            ft::click(w.B_Suite);
            EXPECT_FALSE(w.Loaded());
        }
    });
}

// The solenoid valve's schematic with every target's right symbol, then a decoy on every target,
// to "&Suite" and the reference schematic it opens.
TEST_P(Wiring, TheSolenoidValveSchematicShowsEveryStateWhole) {
    using P = std::pair<const char*, const char*>;
    const std::vector<P> justes = {
        {"ImBP_s", "ImBPSrec"},   {"ImKM2_f", "ImKM2rec"}, {"ImKA1_o", "ImKA1rec"},   {"ImS1", "ImS1rec"},
        {"ImVem_Y1", "ImY1rec"},  {"ImRth_o", "ImRTHrec"}, {"ImKA3_f", "ImKA3rec"},   {"ImBP_f", "ImBPrec"},
        {"ImKM2_o", "ImKM2Orec"}, {"ImKM3", "ImKM3rec"},   {"ImPendule", "ImPENrec"}, {"ImP_f", "ImPrec"}};
    const char* const leurres[] = {"ImH1", "ImHP_s", "ImKA1_f", "ImKA2_f", "ImKA3_o", "ImTh_f", "ImKM1_f"};
    installationRun([&](installation::Vestramo& main) {
        for (bool juste : {true, false}) {
            forms::release<installation::CF_VEM2>();
            auto& w = forms::form<installation::CF_VEM2>();
            w.Show();
            const QString fin = juste ? QStringLiteral("right") : QStringLiteral("wrong");
            look(QStringLiteral("CF_VEM2 %1, its instructions").arg(fin));
            for (std::size_t i = 0; i < justes.size(); ++i) {
                const char* symbole = juste ? justes[i].first : leurres[i % std::size(leurres)];
                const char* cible = justes[i].second;
                dropAndLook(named(w, symbole), named(w, cible),
                            QStringLiteral("CF_VEM2 %1, %2 on %3").arg(fin, symbole, cible));
            }
            EXPECT_TRUE(w.B_Suite.Visible());
            ft::click(w.B_Suite);
            auto& reference = forms::form<installation::CF_vem3>();
            EXPECT_TRUE(reference.Visible());
            look(QStringLiteral("CF_vem3 after %1").arg(fin));
            ft::closeBox(reference);
            EXPECT_TRUE(main.Enabled());
            look(QStringLiteral("the main window after CF_vem3, %1").arg(fin));
        }
    });
}

// The low-pressure switch's wiring: every kind of fault from the first attempt on, the message
// zone, the help that the faults bring and its two pictures, the panel cleared; then, fresh, its
// introduction and blinking example, every wire the trainee draws with the last three counted
// down, and the end.
TEST_P(Wiring, TheLowPressureSwitchWiringShowsEveryStateWhole) {
    // The 38 connections the trainee draws; the other six follow from them.
    const std::pair<int, int> fils[] = {
        {1, 6},   {1, 20},  {1, 21},  {2, 18},  {3, 15},  {3, 19},  {4, 16},  {5, 17},  {6, 10},  {6, 22},
        {7, 24},  {7, 39},  {8, 25},  {8, 40},  {9, 26},  {9, 41},  {10, 50}, {11, 48}, {11, 51}, {11, 56},
        {12, 49}, {12, 60}, {13, 46}, {13, 47}, {14, 44}, {14, 45}, {27, 30}, {28, 31}, {29, 32}, {33, 36},
        {34, 37}, {35, 38}, {42, 43}, {52, 53}, {54, 55}, {55, 59}, {55, 61}, {57, 58}};
    installationRun([&](installation::Vestramo&) {
        {
            auto& w = forms::form<installation::CfPrSeBPsch>();
            w.Show();
            ft::advance(4.5);
            struct Faute {
                int premiere, seconde;
                const char* quoi;
            };
            // A short circuit first (the stage-1 lines), a wire, then each fault.
            for (const Faute& f : {Faute{1, 1, "the same terminal twice"}, Faute{1, 6, "a wire"},
                                   Faute{2, 19, "the neutral on a phase"}, Faute{6, 1, "a wire drawn again"},
                                   Faute{15, 33, "a short circuit"}}) {
                const QString quand = QStringLiteral("CfPrSeBPsch, %1").arg(f.quoi);
                ft::click(w.Image(f.premiere));
                ft::at(0.5, [this, quand] { look(quand + QStringLiteral(", its picture")); });
                ft::at(1.5, [this, quand] { look(quand + QStringLiteral(", its score")); });
                ft::click(w.Image(f.seconde));
                ft::advance(2.1);
                look(quand);
            }
            ft::at(1, [this] { look(QStringLiteral("CfPrSeBPsch, the message zone")); });
            ft::click(w.Image(62));
            ft::advance(7.1);
            // Faults with a low performance: the help is offered.
            ft::advance(1.1);
            ASSERT_TRUE(w.B_Aide.Visible());
            look(QStringLiteral("CfPrSeBPsch, the help offered"));
            for (const char* aide : {"the first help picture", "the second help picture"}) {
                ft::click(w.B_Aide);
                look(QStringLiteral("CfPrSeBPsch, the help's price"));
                ft::click(w.B_OK);
                ft::advance(1.1);
                look(QStringLiteral("CfPrSeBPsch, %1").arg(aide));
                for (int i = 0; i < 10 && !w.B_Aide.Visible(); ++i) {
                    ft::click(w.Image(47));
                    ft::click(w.Image(47));
                    ft::advance(2.1);
                }
                ASSERT_TRUE(w.B_Aide.Visible());
            }
            ft::click(w.B_Aide);
            ft::click(w.B_Annuler);
            // Ten attempts clear the panel; the faults go on over it.
            for (int i = 0; i < 10; ++i) {
                ft::click(w.Image(3));
                ft::click(w.Image(3));
                ft::advance(2.1);
            }
            look(QStringLiteral("CfPrSeBPsch, its panel cleared"));
            ft::closeBox(w);
        }
        {
            auto& w = forms::form<installation::CfPrSeBPsch>();
            w.Show();
            ft::advance(4.5);
            look(QStringLiteral("CfPrSeBPsch, its introduction"));
            ft::advance(2);
            look(QStringLiteral("CfPrSeBPsch, its example in black"));
            ft::advance(6);
            look(QStringLiteral("CfPrSeBPsch, its example in red"));
            int n = 0;
            for (const auto& [a, b] : fils) {
                const QString quand =
                    QStringLiteral("CfPrSeBPsch, wire %1 (%2 to %3)").arg(++n).arg(a).arg(b);
                ft::click(w.Image(a));
                look(quand + QStringLiteral(", held"));
                ft::at(0.5, [this, quand] { look(quand + QStringLiteral(", its face")); });
                ft::click(w.Image(b));
                ft::advance(1.1);
                look(quand);
            }
            ft::advance(2.1);
            EXPECT_EQ(w.Etape, 2);
            look(QStringLiteral("CfPrSeBPsch, its end"));
            ft::closeBox(w);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, Wiring, ::testing::Values(15, 12));

} // namespace
