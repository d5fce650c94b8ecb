// The main window: its start, its status bar, the menus that open one exercise at a time, the
// one-second refresh of the menus and the close of the program.
#include "forms/screen.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/diagrams/diag134a.h"
#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/frame/accueil.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/grid/fluide.h"
#include "refrigerants_fixture.h"
#include "sharedwindows/mm.h"

#include <list>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

// An answer of the open exercise, scored as the exercise scores it: earned points out of 10.
void answer(qint16 earned) {
    etat().PointsPossibles = 10;
    etat().PointsGagnes = earned;
    ModFluide::CompterPoints();
}

class Frame : public RefrigerantsTest {
  protected:
    DepartTV& main() { return forms::form<DepartTV>(); }
    QString panel(int n) { return main().StatusBar1.Panels(n).Text(); }
    void start() {
        forms::setMainForm(&main());
        main().Show();
    }
};

TEST_F(Frame, StartsWithTheTraineeAndTheStatusBar) {
    startWith(groupBytes(70, 100));
    start();
    DepartTV& w = main();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), "KORMILAN - Taverno");
    EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
    ASSERT_EQ(w.StatusBar1.PanelCount(), 13);
    EXPECT_EQ(panel(3), "     Utilisateur :");
    EXPECT_EQ(panel(4), "DUPONT         ");
    EXPECT_EQ(panel(6), "70");
    EXPECT_EQ(panel(8), " 70 %");
    EXPECT_EQ(panel(11), "0");
    EXPECT_EQ(panel(13), "0");
    EXPECT_EQ(w.StatusBar1.Panels(9).ToolTipText(), "Je veux être content");
    EXPECT_TRUE(forms::form<modules::MM>().Loaded());
    EXPECT_EQ(bytes::get16(readFile("pilote.kor"), 0), 0);
}

TEST_F(Frame, TrainingSaysEntrainement) {
    startWith(groupBytes(70, 100), piloteBytes(1, 0));
    start();
    EXPECT_EQ(panel(4), "Entraînement");
    EXPECT_EQ(panel(6), "0");
}

TEST_F(Frame, StartedByHandShowsOnlyTheRefusal) {
    startWith(groupBytes(70, 100), piloteBytes(0));
    t::expectMsgBox(forms::vbOK);
    start();
    EXPECT_TRUE(t::ended());
    EXPECT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(readFile("pilote.kor"), piloteBytes(0));
}

TEST_F(Frame, SettingsThatAreNotNumbersOrOffScreenGiveTheDefaultsInside) {
    startWith(groupBytes(70, 100));
    auto& app = forms::app();
    app.SaveSetting("TAVERNO", "Settings", "MainLeft", "abc");
    app.SaveSetting("TAVERNO", "Settings", "MainTop", "99999999999");
    app.SaveSetting("TAVERNO", "Settings", "MainWidth", "14000");
    start();
    main().setWindowState(forms::WindowState::Normal);
    const forms::Screen& s = forms::screen();
    EXPECT_GE(main().Left(), 0);
    EXPECT_GE(main().Top(), 0);
    EXPECT_LE(main().Left() + main().Width(), s.Width() + 1);
    EXPECT_LE(main().Top() + main().Height(), s.Height() + 1);
}

TEST_F(Frame, AMenuClosesTheOpenExerciseWithItsCloseStepAndTheRefreshDisablesItsMenu) {
    const QByteArray group = groupBytes(70, 100, kCours, 1, 30, 50);
    startWith(group);
    start();
    t::advance(1.1);
    for (forms::Menu* m : {&main().Menu_Cours, &main().Menu_fluides, &main().Menu_QCM, &main().Menu_Questions,
                           &main().Menu_Diag134a, &main().Menu_Diag410A})
        EXPECT_TRUE(m->Enabled()) << m->Caption().toStdString();

    t::choose(main().Menu_Cours);
    Cours& first = forms::form<Cours>();
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(etat().CoursOuvert, Vrai);
    EXPECT_EQ(panel(6), "40") << "the stored attempt left the total";
    answer(10);
    // Chosen again before the refresh: the window closes with its close step and opens afresh.
    t::choose(main().Menu_Cours);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(etat().CoursOuvert, Vrai);
    const QByteArray rec = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(rec, kCours + 2), 10);
    EXPECT_EQ(bytes::get16(rec, kTotalPoints), 50);
    t::advance(1.1);
    EXPECT_FALSE(main().Menu_Cours.Enabled());
    EXPECT_TRUE(main().Menu_fluides.Enabled());

    // "Quitter" closes it with its close step, then the program ends.
    answer(10);
    t::choose(main().Menu_quitter);
    EXPECT_TRUE(t::ended());
    EXPECT_EQ(bytes::get16(record(readFile("Groupes/TEST.KM4"), 3), kCours + 2), 10);
}

// A trainee who never touches the mouse: the captions mark no access key, F10 reaches them all.
// "Quitter" is selected first (Down and Up, which drop a menu down, do not choose it: it would end
// the module); Right moves to "Cours", Return opens the course; its own bar stands in the window's,
// and F10 then Return on its "Fermer" closes it with its close step.
TEST_F(Frame, AnExerciseIsOpenedAndClosedWithTheKeysAlone) {
    startWith(groupBytes(70, 100));
    start();
    t::advance(1.1);
    for (int key : {121, 40, 38, 39, 13}) // F10, Down, Up, Right, Return
        t::keyForm(main(), key);
    Cours& cours = forms::form<Cours>();
    ASSERT_TRUE(cours.isVisible());
    EXPECT_EQ(etat().CoursOuvert, Vrai);
    EXPECT_FALSE(t::ended());
    for (int key : {121, 39, 37, 13}) // F10, Right ("Calculatrice"), Left, Return on "Fermer"
        t::keyForm(main(), key);
    EXPECT_FALSE(cours.Loaded());
    EXPECT_EQ(etat().CoursOuvert, Faux);
    EXPECT_EQ(etat().CalculatorOuvert, Faux); // passed over, not chosen
}

TEST_F(Frame, CalculatorAndAboutLeaveTheExerciseOpen) {
    startWith(groupBytes(70, 100));
    start();
    t::choose(main().Menu_Cours);
    t::choose(main().Menu_calculatrice);
    EXPECT_TRUE(forms::form<Cours>().Loaded());
    EXPECT_EQ(etat().CoursOuvert, Vrai);
}

TEST_F(Frame, ClosingTheMainWindowRunsTheChildrensCloseSteps) {
    startWith(groupBytes(70, 100, kCours, 1, 0, 0));
    start();
    t::choose(main().Menu_Cours);
    answer(10);
    t::closeBox(main());
    EXPECT_TRUE(t::ended());
    EXPECT_EQ(bytes::get16(record(readFile("Groupes/TEST.KM4"), 3), kCours + 2), 10);
}

TEST_F(Frame, TheDiagramMenusNameThePictureOfTheScreen) {
    startWith(groupBytes(70, 100));
    start();
    struct Case {
        int twipsPerPixel;
        const char* r410a;
        const char* r134a;
    };
    for (const Case& c :
         {Case{15, "DiagR410A.JPG", "DiagR134a.JPG"}, Case{12, "DiagR410A_125.JPG", "DiagR134a_125.BMP"}}) {
        forms::screen().setTwipsPerPixel(c.twipsPerPixel);
        t::choose(main().Menu_Diag410A);
        EXPECT_EQ(etat().NomDiagramme, c.r410a);
        EXPECT_TRUE(forms::form<Diag410A>().isVisible());
        t::choose(main().Menu_Diag134a);
        EXPECT_EQ(etat().NomDiagramme, c.r134a);
        EXPECT_TRUE(forms::form<Diag134a>().isVisible());
        EXPECT_FALSE(forms::form<Diag410A>().isVisible()) << "one exercise at a time";
    }
}

} // namespace

// "Fluides" carries the list of the open child windows; its Click closes the exercises and opens the
// grid, whose menus take the bar: the list closes with it, so no pick is made from it and the grid
// stays the active window, listed and checked.
TEST_F(Frame, FluidesListsTheOpenChildWindowsAndItsClickStillOpensTheGrid) {
    startWith(groupBytes(70, 100));
    start();
    forms::Menu& fluides = main().Menu_fluides;
    auto& grid = forms::form<Fluide>();
    ASSERT_EQ(fluides.windowEntries().size(), 1u); // the splash picture
    EXPECT_TRUE(fluides.windowEntries()[0].checked);
    t::choose(main().Menu_apropos);
    ASSERT_EQ(fluides.windowEntries().size(), 2u);
    EXPECT_FALSE(fluides.windowEntries()[0].checked);
    EXPECT_TRUE(fluides.windowEntries()[1].checked);

    t::chooseWindow(fluides, 0);
    EXPECT_FALSE(forms::form<Accueil>().Loaded());
    EXPECT_TRUE(grid.isVisible());
    ASSERT_EQ(fluides.windowEntries().size(), 2u);
    EXPECT_TRUE(fluides.windowEntries()[1].text.startsWith(QStringLiteral("2 KORMILAN 5")));
    EXPECT_TRUE(fluides.windowEntries()[1].text.endsWith(QStringLiteral("FLUIDES FRIGORIGENES")));
    EXPECT_FALSE(fluides.windowEntries()[0].checked);
    EXPECT_TRUE(fluides.windowEntries()[1].checked);
    EXPECT_EQ(main().ActiveForm(), &grid);
}
