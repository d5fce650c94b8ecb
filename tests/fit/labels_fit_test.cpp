// The exercises whose texts change as the trainee answers, driven at both scales to their right end
// and to their wrong end: the condenser's labelling, the expansion valve's superheat setting and the
// elementary circuit's twenty labels. Each state is looked at as it is reached.
#include "basics/circlim.h"
#include "basics/cirelem.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "fit/program.h"
#include "forms/label.h"
#include "forms/testing.h"
#include "installation/exercises/condenseur2.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/detendeurs.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ft = forms::testing;

namespace {

using Labelling = fit::Program;
using installation::Condenseur2;
using installation::DétendeurS;

// The condenser's labelling opened afresh, as the question window's "&Suite" opens it.
Condenseur2& labellingAfresh() {
    forms::release<Condenseur2>();
    auto& w = forms::form<Condenseur2>();
    w.Show();
    return w;
}

forms::Label& named(Condenseur2& w, const char* name) {
    for (forms::Label* l : w.cibles())
        if (l->Name() == QLatin1String(name)) return *l;
    for (forms::Label* l : w.etiquettes())
        if (l->Name() == QLatin1String(name)) return *l;
    ADD_FAILURE() << "no label " << name;
    return w.L_PrRe;
}

// Where a value written into one of the drawing's boxes has letters outside the box's white inside:
// the box is read from the picture, from its frame at the label's top left corner to the frame met
// going right and going down; empty when the letters stand inside.
QString outOfTheDrawnBox(Condenseur2& w, forms::Label& l) {
    const QImage& picture = ft::image(w.Picture());
    const QRect r = ft::widget(l)->geometry();
    const auto dark = [&](int x, int y) {
        return !picture.rect().contains(x, y) || QColor(picture.pixel(x, y)).lightness() < 200;
    };
    int right = r.left() + 2, bottom = r.top() + 2;
    while (right < r.left() + 200 && !dark(right, r.top() + 5))
        ++right;
    while (bottom < r.top() + 100 && !dark(r.left() + 3, bottom))
        ++bottom;
    const QRect inside(QPoint(r.left() + 1, r.top() + 1), QPoint(right - 1, bottom - 1));
    const QFontMetrics fm(ft::widget(l)->font());
    const QString text = l.Caption();
    const int x = r.left() + (r.width() - fm.horizontalAdvance(text)) / 2;
    const QRect ink = fm.tightBoundingRect(text).translated(x, r.top() + fm.ascent());
    if (inside.contains(ink)) return {};
    return QStringLiteral("%1 \"%2\": letters %3 outside the drawn box %4")
        .arg(l.Name(), text, fit::boxText(ink), fit::boxText(inside));
}

// The labelling placed all right, then all wrong, to its "&Suite"; then the widest name of the pool
// dropped on each box it is wrong for. Each drop is looked at during its score's second and after.
TEST_P(Labelling, TheCondenserShowsEveryDropWhole) {
    struct Depot {
        const char* etiquette;
        const char* cible;
    };
    // Each box and the label that names it rightly.
    const std::vector<Depot> justes = {
        {"Label12", "L_PrRe"},  {"Label11", "L_TeSoAir"}, {"Label13", "L_TeCon1"}, {"Label17", "L_TeCon2"},
        {"Label10", "L_PrLiq"}, {"Label14", "L_TeEnAir"}, {"Label15", "L_TeLiq"},  {"Label6", "Label1"},
        {"Label7", "Label2"},   {"Label8", "Label3"}};
    // Each box given a label that is wrong there: zone names on values, values on zones, decoys.
    const std::vector<Depot> fausses = {
        {"Label8", "L_PrRe"},   {"Label18", "L_TeSoAir"}, {"Label7", "L_TeCon1"}, {"Label6", "L_TeCon2"},
        {"Label12", "L_PrLiq"}, {"Label16", "L_TeEnAir"}, {"Label9", "L_TeLiq"},  {"Label13", "Label1"},
        {"Label10", "Label2"},  {"Label11", "Label3"}};
    installationRun([&](installation::Vestramo&) {
        for (bool juste : {true, false}) {
            const QString serie = juste ? QStringLiteral("right") : QStringLiteral("wrong");
            Condenseur2& w = labellingAfresh();
            look(QStringLiteral("Condenseur2 %1, before any drop").arg(serie));
            for (const Depot& d : juste ? justes : fausses) {
                const QString quand =
                    QStringLiteral("Condenseur2 %1, %2 on %3").arg(serie, d.etiquette, d.cible);
                ft::at(0.5, [this, quand] { look(quand + QStringLiteral(", being scored")); });
                ft::drag(named(w, d.etiquette), named(w, d.cible));
                look(quand);
                // A value is written into the drawing's box: its letters stand on the box's white.
                forms::Label& cible = named(w, d.cible);
                if (cible.BackStyle() == forms::BackStyle::Transparent) {
                    const QString hors = outOfTheDrawnBox(w, cible);
                    EXPECT_TRUE(hors.isEmpty()) << GetParam() << " twips per pixel, " << hors.toStdString();
                }
            }
            EXPECT_EQ(w.Command1.Caption(), QStringLiteral("&Suite"));
            ft::click(w.Command1);
            look(QStringLiteral("after the labelling %1").arg(serie));
        }
        // The longest name of the pool on each value box; zone names on neighbouring boxes, each
        // dropped first and last.
        std::vector<std::vector<Depot>> suites;
        for (const char* cible :
             {"L_PrRe", "L_TeSoAir", "L_TeCon1", "L_TeCon2", "L_PrLiq", "L_TeEnAir", "L_TeLiq"})
            suites.push_back({{"Label8", cible}});
        for (const auto& [a, b] : {std::pair{"L_TeEnAir", "L_TeLiq"},
                                   {"L_TeLiq", "L_TeEnAir"},
                                   {"L_PrLiq", "L_TeEnAir"},
                                   {"L_PrRe", "L_TeSoAir"},
                                   {"L_TeSoAir", "L_PrRe"}}) {
            suites.push_back({{"Label8", a}, {"Label7", b}, {"Label18", "L_TeLiq"}});
            suites.push_back({{"Label7", a}, {"Label8", b}, {"Label6", "L_TeEnAir"}});
        }
        for (const auto& suite : suites) {
            Condenseur2& w = labellingAfresh();
            QString quand = QStringLiteral("Condenseur2");
            for (const Depot& d : suite) {
                ft::drag(named(w, d.etiquette), named(w, d.cible));
                quand += QStringLiteral(", %1 on %2").arg(d.etiquette, d.cible);
                look(quand);
                // Each box, however wide its text, leaves the others, the pictures, the refrigerant's
                // name, the pool and the button whole.
                const auto c = w.cibles();
                std::vector<forms::Control*> autres{&w.Image1, &w.Image2, &w.Label19, &w.Shape1, &w.Command1};
                for (std::size_t i = 0; i < c.size(); ++i) {
                    for (forms::Control* a : autres)
                        EXPECT_FALSE(ft::widget(*c[i])->geometry().intersects(ft::widget(*a)->geometry()))
                            << GetParam() << " twips per pixel, " << quand.toStdString() << ": "
                            << c[i]->Name().toStdString() << " meets " << a->Name().toStdString();
                    autres.push_back(c[i]);
                }
            }
            ft::click(w.Command1);
        }
    });
}

// The superheat setting with the screw taken across its whole travel (each step of the gauge, of the
// model's exponent and of the frost line), then set right, or left where the liquid slugs, and
// confirmed: the verdict it prints, and the last questions it opens.
TEST_P(Labelling, TheSuperheatSettingShowsEveryStateWhole) {
    installationRun([&](installation::Vestramo&) {
        for (bool juste : {true, false}) {
            const QString serie = juste ? QStringLiteral("right") : QStringLiteral("wrong");
            // The bulb's exponent: 2, or nearly the highest it takes, whose bulb reads the warmest.
            const double r = juste ? 2.0 : 2.69;
            ft::fixRandom({(r - 1.19) / 2.7});
            forms::release<DétendeurS>();
            auto& s = forms::form<DétendeurS>();
            s.Show();
            look(QStringLiteral("DétendeurS %1, at its opening").arg(serie));
            const auto tourner = [&](int v) {
                s.HScroll1.dragTo(v - s.HScroll1.Min());
                s.HScroll1.endDrag();
                ft::advance(0.15);
                look(QStringLiteral("DétendeurS %1, the screw at %2").arg(serie).arg(v));
            };
            for (int v :
                 {170, 200, 240, 274, 275, 300, 330, 369, 370, 420, 449, 450, 489, 490, 560, 620, 680})
                tourner(v);
            tourner(juste ? 300 : 680);
            ASSERT_TRUE(s.B_OK.Enabled());
            ft::at(0.5, [this, serie] { look(QStringLiteral("DétendeurS %1, being scored").arg(serie)); });
            ft::click(s.B_OK);
            look(QStringLiteral("DétendeurS %1, answered").arg(serie));
            ASSERT_TRUE(s.B_Suite.Visible());
            ft::click(s.B_Suite);
            auto& q2 = forms::form<installation::DétendeurQ2>();
            EXPECT_TRUE(q2.Visible());
            look(QStringLiteral("DétendeurQ2 after the setting %1").arg(serie));
            if (q2.Loaded()) q2.Unload();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, Labelling, ::testing::Values(15, 12));

// Where on its lap the molecule stands when each label is clicked: a tick at which it is right,
// or the one place where none is.
struct Clic {
    int tick;
    const char* label;
};
const Clic kJustes[] = {
    {100, "LabEvaporateur"}, {100, "LaFroid"},        {100, "LaBP"},    {100, "LaUnInterieur"},
    {100, "LaVapSat"},       {100, "LaMelangeLV"},    {300, "LaFrais"}, {300, "LaVapSur"},
    {300, "LaVapeur"},       {363, "LabCompresseur"}, {363, "LaHP"},    {363, "LaTreCha"},
    {363, "LaUnExterieur"},  {420, "LabCondenseur"},  {420, "LaChaud"}, {560, "LaDeshydrateur"},
    {560, "LaLiqSR"},        {560, "LaLiquide"},      {560, "LaTiede"}, {620, "LaCapillaire"},
};
constexpr int kNulle = 635;

// The elementary circuit: its introduction, the twenty labels as they come up into their grid, each
// answered right (then in the order they are drawn) or wrong (drawn the other way round, so that the
// widest names meet other columns), the reminder at its end, and the air conditioner it opens.
class Circuit : public fit::Program {
  protected:
    void run(bool juste) {
        forms::app().setTitle(QStringLiteral("PALUNDRE"));
        const QString serie = juste ? QStringLiteral("right") : QStringLiteral("wrong");
        basics::reinitialiserEtat();
        handOver();
        std::vector<double> tirages;
        for (int n = 1; n <= 20; ++n)
            tirages.push_back(((juste ? n : 21 - n) - 0.5) / 20);
        ft::fixRandom(tirages);
        auto& main = forms::form<basics::KMgene>();
        forms::setMainForm(&main);
        main.Show();
        const auto presser = [&](const char* touche) {
            QTest::mouseClick(ft::widget(main.Toolbar1.Buttons(QLatin1String(touche))), Qt::LeftButton);
        };
        presser("EXERCICES");
        auto& c = forms::form<basics::CirElem>();
        look(QStringLiteral("CirElem %1, its introduction").arg(serie));
        for (int i = 0; i < 100 && !main.Toolbar1.Buttons(QStringLiteral("SUITE")).Enabled(); ++i)
            ft::advance(0.1);
        presser("SUITE");
        ft::advance(0.03);
        ASSERT_EQ(basics::etat().EtapeExercice, 1);
        look(QStringLiteral("CirElem %1, the exercise begun").arg(serie));
        const auto montrees = [&] {
            int n = 0;
            for (int k = 1; k <= 20; ++k)
                n += c.Etiquette(k).Visible();
            return n;
        };
        for (int i = 0; i < 5000 && montrees() < 20; ++i) {
            const int avant = montrees();
            ft::advance(c.Timer1.Interval() / 1000.0);
            if (montrees() > avant)
                look(QStringLiteral("CirElem %1, %2 labels up").arg(serie).arg(montrees()));
        }
        ASSERT_EQ(montrees(), 20);
        // The grid's labels stand apart: none lies over another.
        for (int a = 1; a <= 20; ++a)
            for (int b = a + 1; b <= 20; ++b)
                EXPECT_FALSE(
                    ft::widget(c.Etiquette(a))->geometry().intersects(ft::widget(c.Etiquette(b))->geometry()))
                    << GetParam() << " twips per pixel: \"" << c.Etiquette(a).Caption().toStdString()
                    << "\" meets \"" << c.Etiquette(b).Caption().toStdString() << "\"";

        for (const Clic& clic : kJustes) {
            forms::Label* l = nullptr;
            for (int k = 1; k <= 20; ++k)
                if (c.Etiquette(k).Name() == QLatin1String(clic.label)) l = &c.Etiquette(k);
            ASSERT_NE(l, nullptr) << clic.label;
            const int tick = juste ? clic.tick : kNulle;
            for (int i = 0; i < 2000 && c.CompteurTrajet() != tick; ++i)
                ft::advance(c.Timer1.Interval() / 1000.0);
            ASSERT_EQ(c.CompteurTrajet(), tick);
            const QString quand = QStringLiteral("CirElem %1, %2 answered").arg(serie, clic.label);
            ft::at(0.5, [this, quand] { look(quand + QStringLiteral(", being scored")); });
            ft::click(*l);
            EXPECT_EQ(l->Caption() == QStringLiteral("ERREUR"), !juste) << clic.label;
            look(quand);
        }
        EXPECT_EQ(c.NombreReponses(), 20);
        // The reminder, six seconds after the last answer.
        ft::advance(6.1);
        look(QStringLiteral("CirElem %1, at its end").arg(serie));
        presser("SUITE");
        EXPECT_TRUE(forms::exists<basics::CirClim>() && forms::form<basics::CirClim>().Visible());
        look(QStringLiteral("CirClim after the circuit %1").arg(serie));
        for (forms::Form* f : forms::allForms())
            if (f != &main && f->Loaded()) f->Unload();
        if (main.Loaded()) main.Unload();
        while (ft::takeFixedRandom()) {
        }
        expectNone();
        basics::reinitialiserEtat();
    }
};

TEST_P(Circuit, AnsweredRightItShowsEveryStateWhole) {
    run(true);
}

TEST_P(Circuit, AnsweredWrongItShowsEveryStateWhole) {
    run(false);
}

INSTANTIATE_TEST_SUITE_P(Scales, Circuit, ::testing::Values(15, 12));

} // namespace
