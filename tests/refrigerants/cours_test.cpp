// The course book as the trainee walks it: page buttons and chapters, the typed answers, the
// statements, the twenty-second countdowns on the virtual clock, a missing page picture.
#include "forms/msgbox.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants_fixture.h"

#include <QFile>
#include <QImage>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

class Course : public RefrigerantsTest {
  protected:
    void SetUp() override {
        RefrigerantsTest::SetUp();
        startWith(groupBytes(0, 0, kCours));
        forms::setMainForm(&main());
        main().Show();
    }
    DepartTV& main() { return forms::form<DepartTV>(); }
    Cours& cours() { return forms::form<Cours>(); }
    void open() {
        t::advance(1);
        t::choose(main().Menu_Cours);
    }
    QString page() { return cours().Label1.Caption(); }
    // The picture shown: the test's program folder has none, so the page prints the name it wanted.
    QString picture() {
        const QStringList printed = cours().Picture1.printedTexts();
        return printed.size() == 2 && printed[0] == QStringLiteral("Fichier inexistant") ? printed[1]
                                                                                         : QString();
    }
    void next(int times = 1) {
        for (int i = 0; i < times; ++i)
            t::click(cours().B_Pag_S);
    }
    void chapter(const QString& title) {
        forms::ComboBox& c = cours().Combo1;
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == title) return c.setListIndex(i);
        FAIL() << "no chapter " << title.toStdString();
    }
    bool navigation() {
        return cours().B_Pag_P.Enabled() && cours().B_Pag_S.Enabled() && cours().Combo1.Enabled();
    }
};

} // namespace

TEST_F(Course, PagesAndChapters) {
    open();
    EXPECT_EQ(page(), "1");
    EXPECT_EQ(cours().Label4.Caption(), QString::fromUtf8("Les fluides frigorigènes"));
    EXPECT_EQ(picture(), "KDT M110.JPG");
    t::click(cours().B_Pag_P);
    EXPECT_EQ(page(), "1");
    ASSERT_EQ(cours().Combo1.ListCount(), 25);
    EXPECT_EQ(cours().Combo1.List(0), QString::fromUtf8("Bilan énergétique du circuit frigorifique"));

    struct Case {
        const char* chapter;
        int page;
        const char* picture;
    };
    for (const Case& c : {Case{"Le R744 ou dioxyde de carbone (CO2)", 48, "KDT4P90.JPG"},
                          Case{"Compléments sur les fluides", 50, "KDT M7329.JPG"},
                          Case{"Contrôle d'étanchéité", 73, "KDT4P367.EMF"}}) {
        chapter(QString::fromUtf8(c.chapter));
        EXPECT_EQ(page(), QString::number(c.page));
        EXPECT_EQ(cours().Label4.Caption(), QString::fromUtf8(c.chapter));
        EXPECT_EQ(picture(), QString::fromUtf8(c.picture));
    }
    chapter(QString::fromUtf8("Réparation d'une fuite"));
    next(11);
    EXPECT_EQ(page(), "88");
    EXPECT_EQ(picture(), "KDT4P376.EMF");
    next(2);
    EXPECT_EQ(page(), "89");
    EXPECT_EQ(picture(), "KDT4_merci.EMF");
    EXPECT_EQ(cours().Label4.Caption(), QString());
}

// A page whose picture is there shows it; one that is missing says so and the book goes on.
TEST_F(Course, APagePictureThatIsThereOrMissing) {
    QDir(folder.path()).mkpath(QStringLiteral("ImTaverno"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PROGRAM_DIR "/ImTaverno/KDT M111.JPG"), path("ImTaverno/KDT M111.JPG")));
    open();
    EXPECT_EQ(picture(), "KDT M110.JPG");
    next();
    EXPECT_TRUE(cours().Picture1.printedTexts().isEmpty());
    EXPECT_EQ(cours().Picture1.Width(), 600 * 15);
    next();
    EXPECT_EQ(picture(), "KDT M112.JPG");
}

// The pages either side of the one shown are read ahead: each turn, forwards or back, shows its own
// page's picture, and a picture file replaced since it was read ahead is shown as it is now.
TEST_F(Course, EveryTurnShowsItsOwnPageAsTheFileIsNow) {
    QDir(folder.path()).mkpath(QStringLiteral("ImTaverno"));
    auto file = [this](int n) { return path(QStringLiteral("ImTaverno/KDT M%1.JPG").arg(n)); };
    auto drawn = [](const QString& f) { return QImage(f).convertToFormat(QImage::Format_RGB32); };
    for (int n : {111, 112, 113})
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DIR "/ImTaverno/KDT M%1.JPG").arg(n), file(n)));
    const QImage pages[] = {drawn(file(111)), drawn(file(112)), drawn(file(113))};
    ASSERT_NE(pages[1], pages[2]);
    open();
    for (int shown : {2, 3, 4, 3, 2}) {
        if (shown > page().toInt())
            next();
        else
            t::click(cours().B_Pag_P);
        ASSERT_EQ(page(), QString::number(shown));
        EXPECT_EQ(t::image(cours().Picture1.Picture()), pages[shown - 2]) << "page " << shown;
    }
    // Page 3's picture, read while the trainee was on it, is replaced while page 2 is shown.
    ASSERT_TRUE(QFile::remove(file(112)) && QFile::copy(file(113), file(112)));
    next();
    EXPECT_EQ(t::image(cours().Picture1.Picture()), pages[2]);
}

// Exercise 1 (page 8, -10 °C): what the box reads. The comma is read as the point.
TEST_F(Course, TypedAnswers) {
    struct Case {
        const char* typed;
        bool right;
    };
    const Case cases[] = {{"-10", true},   {"-10.", true}, {"-010", true}, {"-10,", true}, {"10", false},
                          {"-9.9", false}, {"", false},    {"abc", false}, {"9999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        next(7);
        ASSERT_EQ(page(), "8");
        EXPECT_EQ(cours().Label4.Caption(), QStringLiteral("EXERCICE"));
        EXPECT_EQ(picture(), "KDT M116ex1-33.JPG");
        EXPECT_FALSE(navigation());
        EXPECT_FALSE(cours().Image2.Enabled());
        const qint16 points = etat().Utilisateur.TotalPoints, possible = etat().Utilisateur.TotalPossible;
        t::type(cours().Text1, QString::fromUtf8(c.typed));
        t::click(cours().B_OK);
        EXPECT_EQ(etat().Utilisateur.TotalPoints, points + (c.right ? 10 : 0));
        EXPECT_EQ(etat().Utilisateur.TotalPossible, possible + 10);
        EXPECT_EQ(cours().Picture2.Visible(), !c.right); // the correction over the exercise
        EXPECT_TRUE(navigation());
        EXPECT_FALSE(cours().B_OK.Visible());
        // Done for the run: going back to page 8 sets nothing up again.
        t::click(cours().B_Pag_P);
        next();
        EXPECT_TRUE(navigation());
        t::choose(cours().MenuCours_Fermer);
        forms::release<Cours>(); // the next case starts as a new run of the module would
    }
    EXPECT_TRUE(t::msgBoxes().empty());
}

// Exercise 2: a wrong statement is scored once, the others do nothing more; Solution frees the
// navigation and shows the solution.
TEST_F(Course, StatementsAreJudgedOnce) {
    open();
    next(7); // exercise 1 holds the pages until it is answered
    t::type(cours().Text1, QStringLiteral("-10"));
    t::click(cours().B_OK);
    next(9);
    ASSERT_EQ(page(), "17");
    EXPECT_EQ(cours().Label5.Caption(), QStringLiteral("A : La bouteille contient du R134a."));
    EXPECT_TRUE(cours().Label8.Visible());
    EXPECT_EQ(cours().Label2.Caption(), QStringLiteral("Cliquez sur la bonne réponse."));
    t::click(cours().Label5);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 20);
    EXPECT_EQ(etat().Utilisateur.TotalPoints, 10);
    EXPECT_TRUE(cours().B_solution.Visible());
    EXPECT_FALSE(navigation());
    t::click(cours().Label6);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 20);
    t::click(cours().B_solution);
    EXPECT_TRUE(navigation());
    EXPECT_FALSE(cours().Label6.Visible());
    EXPECT_EQ(picture(), "KDT M124ex1-34c.JPG");
    // Exercise 3 answered right: the statements stay, the navigation is free.
    next(6);
    ASSERT_EQ(page(), "23");
    t::click(cours().Label5);
    EXPECT_EQ(etat().Utilisateur.TotalPoints, 20);
    EXPECT_TRUE(navigation());
    EXPECT_TRUE(cours().Label6.Visible());
    next();
    EXPECT_FALSE(cours().Label6.Visible());
}

// Exercise 2, each statement in a run of its own: B (Label6) alone is right, for 10 points and the
// navigation free at once; A, C and D score 0 and hold the pages until Solution.
TEST_F(Course, ExerciseTwoTakesOnlyStatementB) {
    struct Case {
        const char* statement;
        forms::Label Cours::*label;
        bool right;
    };
    const Case cases[] = {{"A", &Cours::Label5, false},
                          {"B", &Cours::Label6, true},
                          {"C", &Cours::Label7, false},
                          {"D", &Cours::Label8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        open();
        chapter(QString::fromUtf8("Bilan énergétique du circuit frigorifique"));
        next(3);
        ASSERT_EQ(page(), "17");
        ASSERT_FALSE(navigation());
        const qint16 points = etat().Utilisateur.TotalPoints, possible = etat().Utilisateur.TotalPossible;
        forms::Label& clicked = cours().*c.label;
        EXPECT_TRUE(clicked.Caption().startsWith(QString::fromLatin1(c.statement) + QStringLiteral(" : ")));
        t::click(clicked);
        EXPECT_EQ(etat().Utilisateur.TotalPossible, possible + 10);
        EXPECT_EQ(etat().Utilisateur.TotalPoints, points + (c.right ? 10 : 0));
        EXPECT_FALSE(clicked.Enabled());
        EXPECT_EQ(navigation(), c.right);
        EXPECT_FALSE(cours().Label2.Visible());
        EXPECT_EQ(cours().B_solution.Visible(), !c.right);
        EXPECT_TRUE(cours().Label5.Visible() && cours().Label8.Visible()); // the statements stay
        EXPECT_EQ(picture(), "KDT M124ex1-34.JPG");
        // Answered: another statement counts no more.
        t::click(c.right ? cours().Label5 : cours().Label6);
        EXPECT_EQ(etat().Utilisateur.TotalPossible, possible + 10);
        t::choose(cours().MenuCours_Fermer);
        forms::release<Cours>();
    }
}

TEST_F(Course, ACountdownRunsTwentySecondsOfTheClock) {
    open();
    chapter(QStringLiteral("Le R134a"));
    next();
    QStringList shown;
    for (double s : {0.1, 1.1, 10.5, 19.9})
        t::at(s, [&] { shown << cours().L_secondes.Caption(); });
    bool lockedMeanwhile = true;
    t::at(15, [&] { lockedMeanwhile = !navigation(); });
    next();
    ASSERT_EQ(page(), "35");
    EXPECT_EQ(picture(), "KDT M139ex1-37.JPG");
    EXPECT_TRUE(cours().L_secondes.Visible());
    const int beeps = t::beeps();
    t::advance(20.5);
    EXPECT_EQ(shown, QStringList({"20 s", "19 s", "10 s", "1 s"}));
    EXPECT_TRUE(lockedMeanwhile);
    EXPECT_FALSE(cours().L_secondes.Visible());
    EXPECT_TRUE(cours().B_solution.Visible());
    EXPECT_EQ(t::beeps(), beeps + 1);
    t::click(cours().B_solution);
    EXPECT_EQ(picture(), "KDT M139ex1-37c.JPG");
    EXPECT_TRUE(navigation());
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 0); // not scored
}

// Closed during a countdown: nothing acts on the closed window, and the exercise can be done at
// the next opening.
TEST_F(Course, AClosedDuringACountdown) {
    open();
    chapter(QStringLiteral("Le R134a"));
    next(2);
    t::advance(5);
    t::choose(cours().MenuCours_Fermer);
    const int beeps = t::beeps();
    t::advance(30);
    EXPECT_EQ(t::beeps(), beeps);
    EXPECT_FALSE(cours().Loaded());
    open();
    EXPECT_EQ(page(), "1");
    chapter(QStringLiteral("Le R134a"));
    next(2);
    EXPECT_TRUE(cours().L_secondes.Visible());
    EXPECT_EQ(cours().L_secondes.Caption(), QStringLiteral("20 s"));
}

TEST_F(Course, TheCoverViewAndBack) {
    open();
    next(2);
    t::click(cours().Image2);
    EXPECT_EQ(picture(), "CouvKDT4-T10.JPG");
    EXPECT_TRUE(cours().B_OK.Visible());
    t::click(cours().B_OK);
    EXPECT_EQ(picture(), "KDT M112.JPG");
    EXPECT_FALSE(cours().B_OK.Visible());
    EXPECT_FALSE(cours().Image1.Visible());
}
