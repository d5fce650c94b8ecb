// The fluid grid, driven as a trainee would: tiles dragged onto cells, "Continuer", the reminders,
// the headings, the close that stores the attempt.
#include "refrigerants/frame/diagramme.h"
#include "refrigerants/grid/fluide.h"
#include "windows_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

class Grid : public TavernoWindows {
  protected:
    Fluide& grid() { return forms::form<Fluide>(); }
    void open() {
        t::choose(main().Menu_fluides);
        ASSERT_TRUE(grid().isVisible());
    }
    // Drops every tile of the série on a cell of row `row` that expects its text (right) or, when
    // `right` is false, on the cell of the next column (wrong unless the values are the same).
    void dropSeries(int row, bool right = true) {
        std::array<bool, 8> used{};
        for (int i = 0; i < 8; ++i) {
            forms::Label& tile = grid().Tuile(i);
            int col = 0;
            for (int c = 1; c <= 8 && !col; ++c)
                if (!used[c - 1] && GrilleFluide::Juste(row, c, tile.Caption(), etat().NumeroTirage) == right)
                    col = c;
            if (!col) col = i + 1;
            used[col - 1] = true;
            t::drag(tile, grid().Cellule(row, col));
        }
    }
};

TEST_F(Grid, ADropIsJudgedColouredCountedAndScored) {
    start(groupBytes(100, 200, kFluide, 9, 40, 80));
    open();
    Fluide& g = grid();
    EXPECT_EQ(panel(11), "1");
    EXPECT_EQ(panel(13), "1");
    EXPECT_EQ(panel(6), "60") << "the stored attempt left the total";
    EXPECT_TRUE(g.Cellule(1, 1).Visible());
    EXPECT_FALSE(g.Cellule(2, 1).Visible());
    EXPECT_EQ(g.printedTexts().value(0), "Sous pression atmosphérique, l'eau bout à 100 °C");

    // "-52,1°C" (Label17) on R410A: right.
    forms::Label& r410a = g.Tuile(7);
    ASSERT_EQ(r410a.Caption(), "-52,1°C");
    t::drag(r410a, g.Cellule(1, 1));
    EXPECT_FALSE(r410a.Visible());
    EXPECT_EQ(g.Cellule(1, 1).Caption(), "-52,1°C");
    EXPECT_EQ(g.Cellule(1, 1).BackColor(), forms::RGB(0, 255, 0));
    EXPECT_EQ(panel(11), "2");
    EXPECT_EQ(panel(6), "70");
    // "-40,8°C" (Label10) on R717: wrong, red, a beep, no points.
    const int beeps = t::beeps();
    t::drag(g.Tuile(0), g.Cellule(1, 4));
    EXPECT_EQ(g.Cellule(1, 4).BackColor(), forms::RGB(255, 0, 0));
    EXPECT_EQ(t::beeps(), beeps + 1);
    EXPECT_EQ(panel(6), "70");
    // Dropped over a cell that holds a value: replaced and judged again.
    t::drag(g.Tuile(1), g.Cellule(1, 4));
    EXPECT_EQ(g.Cellule(1, 4).Caption(), "-33,5°C");
    EXPECT_EQ(g.Cellule(1, 4).BackColor(), forms::RGB(0, 255, 0));
    // A release on a heading or the window counts nothing.
    t::drag(g.Tuile(2), g.Entete(1));
    EXPECT_TRUE(g.Tuile(2).Visible());
    EXPECT_EQ(etat().CompteurDepots, 4);

    t::choose(g.MenuFluide_fermer);
    const QByteArray rec = trainee();
    EXPECT_EQ(bytes::get16(rec, kFluide), 4);
    EXPECT_EQ(bytes::get16(rec, kFluide + 2), 20);
    EXPECT_EQ(bytes::get16(rec, kFluide + 4), 30);
    EXPECT_EQ(bytes::get16(rec, kTotalPoints), 100 - 40 + 20);
    EXPECT_EQ(bytes::get16(rec, kTotalPossible), 200 - 80 + 30);
    EXPECT_FALSE(forms::exists<Fluide>() && forms::form<Fluide>().Loaded());
}

// A wrong first drop wins nothing but adds its possible points: the band counts the open attempt at
// once, as its close will store it (0 of 10), not only once a point is won.
TEST_F(Grid, AWrongFirstDropLowersTheBandsPercent) {
    start(groupBytes(100, 200, kFluide, 0, 0, 0));
    open();
    EXPECT_EQ(panel(8), " 50 %"); // 100 of 200
    t::drag(grid().Tuile(0), grid().Cellule(1, 4));
    EXPECT_EQ(panel(6), "100");
    EXPECT_EQ(panel(8), " 47 %"); // 100 of 210
}

TEST_F(Grid, OpenedAndClosedWithoutADropWritesNothing) {
    const QByteArray group = groupBytes(100, 200, kFluide, 9, 40, 80);
    start(group);
    open();
    t::choose(grid().MenuFluide_fermer);
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), group);
    EXPECT_EQ(panel(6), "100");
    EXPECT_EQ(panel(11), "0");
}

TEST_F(Grid, AWholeGridStoresSeventyThreeAndSevenHundredTwenty) {
    start(groupBytes(0, 0, kFluide, 0, 0, 0));
    open();
    for (int serie = 1; serie <= 9; ++serie) {
        EXPECT_EQ(grid().Label92.Caption(), QStringLiteral("Série : %1").arg(serie));
        EXPECT_FALSE(grid().MenuFluide_Continuer.Enabled());
        dropSeries(serie);
        ASSERT_TRUE(grid().MenuFluide_Continuer.Enabled()) << serie;
        EXPECT_FALSE(grid().Image1.Visible());
        if (serie == 1) t::fixRandom({0.7}); // série 2 draws as it starts: row 2's second variant
        if (serie < 9) t::choose(grid().MenuFluide_Continuer);
    }
    EXPECT_EQ(etat().NumeroTirage, 2);
    EXPECT_EQ(grid().Legende(2).Caption(), "Si temp. = 40°C, pression =");
    t::expectMsgBox(forms::vbOK);
    t::choose(grid().MenuFluide_Continuer);
    ASSERT_FALSE(t::msgBoxes().empty());
    EXPECT_EQ(t::msgBoxes().back().text, "Vous venez de terminer cette partie. Veuillez cliquer sur Fermer.");
    EXPECT_EQ(t::msgBoxes().back().icon, 0);
    EXPECT_EQ(etat().FluideTermine, Vrai);
    EXPECT_FALSE(grid().MenuFluide_Continuer.Enabled());
    EXPECT_EQ(panel(6), "720");
    EXPECT_EQ(panel(8), " 100 %");
    t::choose(grid().MenuFluide_fermer);
    const QByteArray rec = trainee();
    EXPECT_EQ(bytes::get16(rec, kFluide), 73);
    EXPECT_EQ(bytes::get16(rec, kFluide + 2), 720);
    EXPECT_EQ(bytes::get16(rec, kFluide + 4), 720);
    t::advance(1.1);
    EXPECT_FALSE(main().Menu_fluides.Enabled()) << "a finished grid stays closed for the run";
}

TEST_F(Grid, RemindersComeWithAGrowingIntervalOnceTheSeriesIsComplete) {
    start(groupBytes(0, 0), piloteBytes(1, 0));
    open();
    t::advance(14); // ticks at 5 and 11 s show nothing
    EXPECT_TRUE(t::msgBoxes().empty());
    dropSeries(1);
    for (int i = 0; i < 3; ++i)
        t::expectMsgBox(forms::vbOK);
    t::advance(2.9);
    EXPECT_EQ(t::msgBoxes().size(), 0u);
    t::advance(0.2); // 3 s after completion: the tick of 17 s
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(t::msgBoxes()[0].text, "Cliquez sur \" continuer \" pour passer à la question suivante.");
    t::advance(7.8);
    EXPECT_EQ(t::msgBoxes().size(), 1u);
    t::advance(0.3); // 8 s after the first
    EXPECT_EQ(t::msgBoxes().size(), 2u);
    t::advance(9.6);
    EXPECT_EQ(t::msgBoxes().size(), 2u);
    t::advance(0.5); // 10 s after the second
    EXPECT_EQ(t::msgBoxes().size(), 3u);
    t::choose(grid().MenuFluide_Continuer);
    EXPECT_EQ(grid().Timer1.Interval(), 12000);
    t::advance(12.1);
    EXPECT_EQ(grid().Timer1.Interval(), 6000) << "the first tick of série 2 brings the interval back";
}

TEST_F(Grid, TheCalculatorClosedAtCompletionLeavesTheNextDropUnscored) {
    start(groupBytes(0, 0), piloteBytes(1, 0));
    open();
    t::choose(grid().MenuFluide_Calculatrice);
    EXPECT_EQ(etat().CalculatorOuvert, Vrai);
    dropSeries(1);
    EXPECT_EQ(etat().CalculatorOuvert, Faux) << "completion closes the calculator";
    EXPECT_FALSE(grid().MenuFluide_Calculatrice.Enabled());
    t::choose(grid().MenuFluide_Continuer);
    const QString before = panel(6);
    dropSeries(2);
    EXPECT_EQ(panel(6), QString::number(before.toInt() + 70)) << "the first drop of the série is not scored";
}

TEST_F(Grid, AHeadingShowsItsFluidsDiagram) {
    start(groupBytes(0, 0), piloteBytes(1, 0));
    open();
    t::click(grid().Entete(5));
    EXPECT_EQ(etat().NomDiagramme, "DiagR134aD.JPG");
    EXPECT_TRUE(forms::form<Diagramme>().isVisible());
    EXPECT_EQ(forms::form<Diagramme>().Caption(), "DIAGRAMME ENTHALPIQUE");
    forms::screen().setTwipsPerPixel(12);
    t::click(grid().Entete(1));
    EXPECT_EQ(etat().NomDiagramme, "DiagR410A_125.JPG");
    forms::screen().setTwipsPerPixel(10);
    t::click(grid().Entete(8));
    EXPECT_EQ(etat().NomDiagramme, "DiagR507.JPG");
}

} // namespace

// "Fluides" clicked on the menu bar: its Click opens the grid, whose menus then take the bar; its
// list of windows does not drop down over the grid.
TEST_F(Grid, FluidesClickedOnTheBarOpensTheGridWithNoListOverIt) {
    start(groupBytes(0, 0, kFluide, 0, 0, 0));
    t::advance(1);
    QMenuBar* bar = nullptr;
    QAction* fluides = nullptr;
    for (QMenuBar* b : t::window(main())->findChildren<QMenuBar*>())
        for (QAction* a : b->actions())
            if (a->text() == QStringLiteral("Fluides") && b->isVisible()) bar = b, fluides = a;
    ASSERT_NE(fluides, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fluides).center());
    t::advance(0.1);
    ASSERT_TRUE(grid().isVisible());
    EXPECT_EQ(main().ActiveForm(), &grid());
    QStringList titles;
    for (QAction* a : bar->actions())
        if (a->isVisible()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Fermer", "Calculatrice", "Continuer"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
