// The condenser's labelling driven as the trainee drives it: labels dragged from the pool onto the
// drawing's boxes, each drop judged by its text, coloured, counted and scored on the main window.
#include "installation_fixture.h"

#include "forms/fonts.h"
#include "forms/screen.h"
#include "installation/exercises/condenseur2.h"
#include "support/pixels.h"

#include <QFontMetrics>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

using installation::Condenseur2;

struct Condenseur2Test : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
    Condenseur2& w() { return forms::form<Condenseur2>(); }
    forms::Label& nomme(const char* name) {
        for (forms::Label* l : w().cibles())
            if (l->Name() == QString::fromUtf8(name)) return *l;
        for (forms::Label* l : w().etiquettes())
            if (l->Name() == QString::fromUtf8(name)) return *l;
        ADD_FAILURE() << name;
        return w().L_PrRe;
    }
    // The module run with the script; the exercise, which has no close box, closed by its button.
    void exercice(const std::function<void()>& script) {
        run([&] {
            script();
            if (forms::exists<Condenseur2>() && w().Loaded()) ft::click(w().Command1);
        });
    }
    // The exercise opened afresh, as the question window's "&Suite" opens it.
    void ouvrirNeuf() {
        forms::release<Condenseur2>();
        forms::form<installation::Condenseur2>().Show();
    }
};

TEST_F(Condenseur2Test, EachDropIsJudgedByItsTextColouredAndScored) {
    struct Cas {
        const char* etiquette;
        const char* cible;
        int points;
        bool juste;
        bool bip;
    };
    const Cas cas[] = {
        {"Label13", "L_TeCon1", 10, true, false},  // either "39°C" fits either coil box
        {"Label17", "L_TeCon1", 10, true, false},  //
        {"Label13", "L_TeCon2", 10, true, false},  //
        {"Label16", "L_TeCon2", -1, false, false}, // "40°C" is a decoy
        {"Label12", "L_PrRe", 10, true, false},    // either "14 b" at the inlet
        {"Label9", "L_PrRe", 10, true, false},     //
        {"Label10", "L_PrRe", -1, false, false},   // "13,9 b" is the outlet's
        {"Label12", "L_PrLiq", -1, false, false},  //
        {"Label10", "L_PrLiq", 10, true, false},   //
        {"Label11", "L_TeSoAir", 10, true, false}, // either "34°C": leaving air or liquid
        {"Label15", "L_TeLiq", 10, true, false},   //
        {"Label14", "L_TeEnAir", 10, true, false}, //
        {"Label14", "L_TeSoAir", -1, false, true}, // the two boxes that beep when wrong
        {"Label8", "L_TeLiq", -1, false, true},    // a zone name on a value box
        {"Label11", "Label1", -1, false, false},   // a value on a zone box
        {"Label6", "Label1", 10, true, false},     //
        {"Label7", "Label2", 10, true, false},     //
        {"Label18", "Label2", -1, false, false},   // "Evaporation" is a decoy
        {"Label8", "Label3", 10, true, false},     //
    };
    exercice([&] {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.etiquette) + " -> " + c.cible);
            ouvrirNeuf();
            ASSERT_FALSE(main().Enabled());
            const qint16 points = e().PointsActuels, possible = e().Utilisateur.PossibleVestramo;
            ft::clearRecords();
            forms::Label& source = nomme(c.etiquette);
            forms::Label& cible = nomme(c.cible);
            ft::drag(source, cible);
            EXPECT_EQ(cible.Caption(), source.Caption());
            EXPECT_FALSE(source.Visible());
            EXPECT_EQ(e().PointsActuels - points, c.points);
            EXPECT_EQ(e().Utilisateur.PossibleVestramo - possible, 10);
            EXPECT_EQ(cible.ForeColor(), c.juste ? forms::RGB(0, 255, 0) : forms::RGB(255, 0, 0));
            EXPECT_EQ(ft::beeps(), c.bip ? 1 : 0);
            EXPECT_EQ(ft::played().size(), 1);
            EXPECT_TRUE(ft::played().value(0).endsWith(c.juste ? u"SonMM.wav"_s : u"SonMCM.wav"_s));
            EXPECT_EQ(main().Label5.Caption(), QString::number(e().PointsActuels));
            EXPECT_TRUE(w().Enabled());
            ft::click(w().Command1);
            EXPECT_FALSE(w().Loaded());
        }
    });
}

TEST_F(Condenseur2Test, WithTheSoundOffAWrongDropBeepsNotAndPlaysNothing) {
    exercice([&] {
        e().SonCoupe = -1;
        ouvrirNeuf();
        const int bips = ft::beeps();
        ft::drag(w().Label8, w().L_TeLiq);
        EXPECT_EQ(ft::beeps(), bips);
        EXPECT_TRUE(ft::played().isEmpty());
        EXPECT_EQ(e().PointsActuels, -1);
    });
}

TEST_F(Condenseur2Test, BoxesNeverLockAndTheTenthDropTurnsTheButtonIntoSuite) {
    exercice([&] {
        ouvrirNeuf();
        auto pool = w().etiquettes();
        for (int i = 0; i < 9; ++i)
            ft::drag(*pool[static_cast<std::size_t>(i)], w().L_TeCon1);
        EXPECT_EQ(w().Command1.Caption(), u"&Annuler"_s);
        ft::drag(*pool[9], w().L_TeCon1);
        EXPECT_EQ(w().NombreDepots, 10);
        EXPECT_EQ(w().Command1.Caption(), u"&Suite"_s);
        // Further drops still count; the last label dropped is the box's.
        ft::drag(*pool[12], w().L_TeCon1);
        EXPECT_EQ(w().NombreDepots, 11);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 110);
        EXPECT_EQ(w().L_TeCon1.Caption(), u"13,9 b"_s);
        EXPECT_FALSE(w().L_TeCon1.Visible() && w().L_TeCon1.Caption().isEmpty());
        ft::click(w().Command1);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_TRUE(main().Label3.Visible());
    });
}

// A zone name is wider than a value box: it shows whole, on the look the label had in the pool,
// clear of the next box; a value dropped there afterwards puts the box back into the drawing.
TEST_F(Condenseur2Test, AZoneNameOnAValueBoxShowsWholeUntilAValueReplacesIt) {
    exercice([&] {
        ouvrirNeuf();
        QWidget* boite = ft::widget(w().L_TeLiq);
        const QRect dessin = boite->geometry();
        ft::drag(w().Label8, w().L_TeLiq);
        EXPECT_GE(boite->width(), QFontMetrics(boite->font()).horizontalAdvance(u"Sous-refroidissement"_s));
        EXPECT_EQ(w().L_TeLiq.BackStyle(), forms::BackStyle::Opaque);
        EXPECT_EQ(w().L_TeLiq.BackColor(), forms::colors::White);
        EXPECT_EQ(w().L_TeLiq.ForeColor(), forms::RGB(255, 0, 0));
        EXPECT_FALSE(boite->geometry().intersects(ft::widget(w().Label3)->geometry()));
        EXPECT_FALSE(boite->geometry().intersects(ft::widget(w().L_TeEnAir)->geometry()));
        ft::drag(w().Label15, w().L_TeLiq);
        EXPECT_EQ(boite->geometry(), dessin);
        EXPECT_EQ(w().L_TeLiq.BackStyle(), forms::BackStyle::Transparent);
        EXPECT_EQ(w().L_TeLiq.ForeColor(), forms::RGB(0, 255, 0));
    });
}

TEST_F(Condenseur2Test, DropsOutsideTheBoxesOrDuringTheScoresSecondCountNothing) {
    exercice([&] {
        ouvrirNeuf();
        // On the drawing, on another label of the pool, on the speech bubble: nothing.
        ft::drag(w().Label6, w(), 3000, 3900);
        ft::drag(w().Label6, w().Label7);
        ft::drag(w().Label6, w().Image1);
        EXPECT_TRUE(w().Label6.Visible());
        EXPECT_EQ(w().NombreDepots, 0);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 0);
        // A drag tried while the first drop's score is shown starts nothing.
        ft::at(0.5, [&] { ft::drag(w().Label7, w().Label2); });
        ft::drag(w().Label6, w().Label1);
        EXPECT_TRUE(w().Label7.Visible());
        EXPECT_EQ(w().NombreDepots, 1);
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        // "&Annuler" closes it: the main window is given back, the points stay.
        ft::click(w().Command1);
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(e().PointsActuels, 10);
    });
}

TEST_F(Condenseur2Test, ItStandsAtTheMainWindowsBottomRightWithItsBoxesAtThePicturesScale) {
    exercice([&] {
        // Closed before any drop: no points.
        ouvrirNeuf();
        EXPECT_DOUBLE_EQ(w().Top(),
                         main().Top() + main().Height() - w().Height() - main().Shape1.Height() - 100);
        EXPECT_DOUBLE_EQ(w().Left(), main().Left() + main().Width() - w().Width() - 60);
        EXPECT_FALSE(w().ControlBox());
        ft::click(w().Command1);
        EXPECT_EQ(e().PointsActuels, 0);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 0);
        // On a smaller installation picture the boxes follow its scale, the pool does not; a value
        // box is the drawing's box, which keeps its pixels: its size follows the scale too.
        e().Echelle = 0.8f;
        ouvrirNeuf();
        EXPECT_NEAR(w().L_PrRe.Left(), 825 * 0.8, 1);
        EXPECT_NEAR(w().Label3.Top(), 2595 * 0.8, 1);
        EXPECT_NEAR(w().Label19.Left(), 6830 * 0.8, 1);
        EXPECT_DOUBLE_EQ(w().Label8.Left(), 9360);
        EXPECT_NEAR(w().L_PrRe.Width(), 555 * 0.8, 1);
        EXPECT_DOUBLE_EQ(w().Label3.Width(), 1845);
        ft::click(w().Command1);
    });
}

// The seven value boxes are transparent: what shows through them is the drawing's empty box, its
// frame at the box's top left corner and white inside, on a screen of 15 twips a pixel and of 12
// (where the boxes follow the smaller installation picture and the drawing keeps its pixels).
struct Condenseur2Ecran : Condenseur2Test, ::testing::WithParamInterface<double> {
    void SetUp() override {
        Condenseur2Test::SetUp();
        forms::screen().setTwipsPerPixel(GetParam());
    }
};

TEST_P(Condenseur2Ecran, EachValueBoxLiesOnTheDrawingsEmptyBox) {
    exercice([&] {
        ouvrirNeuf();
        const QImage img = pixels::grab(w());
        for (const char* nom :
             {"L_PrRe", "L_TeSoAir", "L_TeCon1", "L_TeCon2", "L_PrLiq", "L_TeEnAir", "L_TeLiq"}) {
            SCOPED_TRACE(nom);
            const QRect r = forms::testing::widget(nomme(nom))->geometry();
            EXPECT_LT(img.pixelColor(r.topLeft()).lightness(), 100) << "frame";
            EXPECT_GT(img.pixelColor(r.topLeft() + QPoint(3, 3)).lightness(), 240) << "inside";
            EXPECT_GT(img.pixelColor(r.topLeft() + QPoint(20, 8)).lightness(), 240) << "inside";
        }
    });
}

// Each right value dropped on its box is written inside it, transparent on the drawing's box, at both
// scales: "13,9 b", the widest, a point or so smaller, whereas a value that fits keeps the pool's
// type at the picture's scale.
TEST_P(Condenseur2Ecran, EveryRightValueIsWrittenInsideItsBox) {
    exercice([&] {
        ouvrirNeuf();
        const std::pair<const char*, const char*> valeurs[] = {
            {"Label12", "L_PrRe"},   {"Label11", "L_TeSoAir"}, {"Label13", "L_TeCon1"},
            {"Label17", "L_TeCon2"}, {"Label10", "L_PrLiq"},   {"Label14", "L_TeEnAir"},
            {"Label15", "L_TeLiq"}};
        for (const auto& [etiquette, cible] : valeurs) {
            SCOPED_TRACE(cible);
            QWidget* boite = ft::widget(nomme(cible));
            const QRect dessin = boite->geometry();
            ft::drag(nomme(etiquette), nomme(cible));
            EXPECT_EQ(nomme(cible).Caption(), nomme(etiquette).Caption());
            EXPECT_EQ(nomme(cible).ForeColor(), forms::RGB(0, 255, 0));
            EXPECT_EQ(boite->geometry(), dessin) << "moved off its box";
            EXPECT_EQ(nomme(cible).BorderStyle(), 0) << "framed";
            EXPECT_EQ(nomme(cible).BackStyle(), forms::BackStyle::Transparent);
            EXPECT_LE(QFontMetrics(boite->font()).horizontalAdvance(nomme(cible).Caption()),
                      dessin.width() - 2)
                << "wider than its box";
        }
        EXPECT_DOUBLE_EQ(w().L_PrRe.FontSize(), 9.75 * e().Echelle) << "a value that fits made smaller";
        EXPECT_LT(w().L_PrLiq.FontSize(), 9.75 * e().Echelle);
    });
}

INSTANTIATE_TEST_SUITE_P(TwipsParPixel, Condenseur2Ecran, ::testing::Values(15.0, 12.0),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param)); });

} // namespace
