// The fluid-properties grid and the course book of TAVERNO, opened from its main window's menus as a
// trainee opens them and driven to their ends, right and wrong, at 100 % and at 125 %: every state
// they go through shows its texts whole (each série's instructions, tiles and filled cells, each
// page of the book, each exercise set up, answered and solved, the countdowns, the cover view).
#include "fit/program.h"
#include "forms/app.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/msgbox.h"
#include "forms/testing.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/course/coursebook.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/diagramme.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/grid/fluide.h"
#include "refrigerants/grid/grillefluide.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

namespace ft = forms::testing;
namespace G = refrigerants::GrilleFluide;
using refrigerants::Cours;
using refrigerants::DepartTV;
using refrigerants::Fluide;

class GridAndCourse : public fit::Program {
  protected:
    void TearDown() override {
        refrigerants::reinitialiserEtat();
        fit::Program::TearDown();
    }
    // TAVERNO started in training, its main window up and its menus ready.
    DepartTV& taverno() {
        auto& main = startModule<DepartTV>(QStringLiteral("TAVERNO"), refrigerants::reinitialiserEtat);
        ft::advance(1);
        return main;
    }

    // The grid's nine séries, each tile dropped on a cell that takes it (`juste`) or on one that
    // does not (a cell already filled when every empty one would take it), with row 2's variant
    // `variante`, then the end of the grid and its close.
    void grid(bool juste, int variante) {
        DepartTV& main = taverno();
        ft::choose(main.Menu_fluides);
        ASSERT_TRUE(forms::exists<Fluide>() && forms::form<Fluide>().Visible());
        Fluide& g = forms::form<Fluide>();
        const QString run = juste ? QStringLiteral("right") : QStringLiteral("wrong");
        for (int serie = 1; serie <= G::kRangees; ++serie) {
            const QString s = QStringLiteral("%1, série %2").arg(run).arg(serie);
            look(s);
            if (g.TimerAnimation.Enabled()) {
                // The animated séries' other frame.
                ft::advance(g.DemiPeriode);
                look(s + QStringLiteral(", the other frame"));
            }
            if (serie == 1)
                // Each fluid's diagram, shown by its heading and closed.
                for (int c = 1; c <= G::kColonnes; ++c) {
                    ft::click(g.Entete(c));
                    auto& d = forms::form<refrigerants::Diagramme>();
                    look(s + QStringLiteral(", diagram of %1").arg(g.Entete(c).Caption()));
                    ft::choose(d.MenuDiagramme_Fermer);
                }
            if (serie == 7) {
                ft::choose(g.MenuFluide_Calculatrice);
                look(s + QStringLiteral(", the calculator open"));
            }
            std::array<bool, G::kColonnes> filled{};
            for (int i = 0; i < G::kColonnes; ++i) {
                forms::Label& tile = g.Tuile(i);
                const QString text = tile.Caption();
                const int tirage = serie == 2 ? refrigerants::etat().NumeroTirage : 1;
                int colonne = 0;
                for (int pass = 0; pass < 2 && !colonne; ++pass)
                    for (int c = 1; c <= G::kColonnes && !colonne; ++c)
                        if ((pass == 1 || !filled[c - 1]) && G::Juste(serie, c, text, tirage) == juste)
                            colonne = c;
                ASSERT_NE(colonne, 0) << s.toStdString() << ": no cell for " << text.toStdString();
                filled[colonne - 1] = true;
                ft::drag(tile, g.Cellule(serie, colonne));
                look(s + QStringLiteral(", \"%1\" dropped on column %2").arg(text).arg(colonne));
            }
            ASSERT_TRUE(g.MenuFluide_Continuer.Enabled()) << s.toStdString();
            // The reminder's tick comes and goes.
            ft::advance(6.5);
            look(s + QStringLiteral(", complete"));
            if (serie == 1) ft::fixRandom({variante == 1 ? 0.25 : 0.75});
            if (serie == G::kRangees) ft::expectMsgBox(forms::vbOK);
            ft::choose(g.MenuFluide_Continuer);
        }
        EXPECT_EQ(refrigerants::etat().NumeroTirage, variante);
        EXPECT_EQ(refrigerants::etat().FluideTermine, refrigerants::Vrai);
        look(run + QStringLiteral(", the grid finished"));
        ft::choose(g.MenuFluide_fermer);
        look(run + QStringLiteral(", the grid closed"));
        expectNone();
    }

    // The whole book, page after page, each exercise answered right or wrong as it comes and each
    // exercise page seen again once it is done; the cover view from the first page.
    void course(bool juste) {
        DepartTV& main = taverno();
        ft::choose(main.Menu_Cours);
        ASSERT_TRUE(forms::exists<Cours>() && forms::form<Cours>().Visible());
        Cours& c = forms::form<Cours>();
        const QString run = juste ? QStringLiteral("right") : QStringLiteral("wrong");
        ft::click(c.Image2);
        look(run + QStringLiteral(", the cover view"));
        ft::click(c.B_OK);
        // The answers typed, right and wrong, by exercise page; the statement clicked.
        struct Typed {
            int page;
            const char* right;
            const char* wrong;
        };
        const Typed typed[] = {{8, "-10", "10"}, {31, "9", "9.5"}, {41, "-25", "-2,5"}};
        for (int page = 1; page <= refrigerants::course::kPages; ++page) {
            ASSERT_EQ(c.PageCours, page);
            const QString p = QStringLiteral("%1, page %2").arg(run).arg(page);
            look(p);
            const int k = refrigerants::course::exerciseAt(page);
            if (k != 0) {
                for (const Typed& t : typed)
                    if (t.page == page) {
                        ft::type(c.Text1, QString::fromUtf8(juste ? t.right : t.wrong));
                        look(p + QStringLiteral(", typed"));
                        ft::click(c.B_OK);
                    }
                if (page == 17) ft::click(juste ? c.Label6 : c.Label5);
                if (page == 23) ft::click(juste ? c.Label5 : c.Label7);
                if (c.L_secondes.Visible()) {
                    ft::advance(10.1);
                    look(p + QStringLiteral(", the countdown half run"));
                    ft::advance(10.5);
                }
                look(p + QStringLiteral(", answered"));
                if (c.B_solution.Visible()) {
                    ft::click(c.B_solution);
                    look(p + QStringLiteral(", the solution"));
                }
            }
            if (page == refrigerants::course::kPages) break;
            ft::click(c.B_Pag_S);
            if (k != 0) {
                // Back on the page of the exercise done, and on again.
                ft::click(c.B_Pag_P);
                look(p + QStringLiteral(", seen again"));
                ft::click(c.B_Pag_S);
            }
        }
        ft::choose(c.MenuCours_Fermer);
        look(run + QStringLiteral(", the course closed"));
        expectNone();
    }
};

TEST_P(GridAndCourse, TheFluidGridRightToItsEnd) {
    grid(true, 1);
}

TEST_P(GridAndCourse, TheFluidGridWrongToItsEnd) {
    grid(false, 2);
}

TEST_P(GridAndCourse, TheCourseExercisesRight) {
    course(true);
}

TEST_P(GridAndCourse, TheCourseExercisesWrong) {
    course(false);
}

// What the course lays over a page picture stays on it at both scales, the pictures being drawn at
// one screen pixel each: exercise 3's solution within the exercise's page, the cover view's text
// picture and its OK within the cover. Exercise 1's correction, after a wrong answer, lies on plain
// paper of its page: it hides neither the statement nor the gauge nor the table the answer is read
// from.
TEST_P(GridAndCourse, TheCourseKeepsWhatItLaysOverAPageOnIt) {
    DepartTV& main = taverno();
    ft::choose(main.Menu_Cours);
    ASSERT_TRUE(forms::exists<Cours>() && forms::form<Cours>().Visible());
    Cours& c = forms::form<Cours>();
    auto place = [](const forms::Control& k) { return ft::widget(k)->geometry(); };

    ft::click(c.Image2);
    ASSERT_TRUE(c.B_OK.Visible() && c.Image1.Visible());
    const std::pair<const forms::Control*, const char*> overCover[] = {{&c.Image1, "the text picture"},
                                                                       {&c.B_OK, "OK"}};
    for (const auto& [k, what] : overCover)
        EXPECT_TRUE(place(c.Picture1).contains(place(*k)))
            << GetParam() << " twips per pixel: " << what << " at " << place(*k).x() << ", " << place(*k).y()
            << " off the cover " << place(c.Picture1).width() << " x " << place(c.Picture1).height();
    ft::click(c.B_OK);

    // Exercises 1 and 2 hold the pages until they are answered; exercises 1 and 3 answered wrong.
    while (c.PageCours < 23) {
        if (c.PageCours == 8) {
            ft::type(c.Text1, QStringLiteral("10"));
            ft::click(c.B_OK);
            ASSERT_TRUE(c.Picture2.Visible());
            const QImage paper = QImage(path(QStringLiteral("ImTaverno/KDT M116ex1-33.JPG")))
                                     .convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(paper.isNull());
            const QRect over = place(c.Picture2);
            EXPECT_TRUE(QRect(QPoint(0, 0), paper.size()).contains(over))
                << GetParam() << " twips per pixel: the correction off its page";
            // The page's frame, its outer three pixels, may be covered.
            int hidden = 0;
            for (int y = std::max(over.top(), 3); y <= std::min(over.bottom(), paper.height() - 4); ++y)
                for (int x = std::max(over.left(), 3); x <= std::min(over.right(), paper.width() - 4); ++x) {
                    const QColor p = paper.pixelColor(x, y);
                    hidden += std::min({p.red(), p.green(), p.blue()}) < 200;
                }
            EXPECT_EQ(hidden, 0) << GetParam() << " twips per pixel: the correction at " << over.x() << ", "
                                 << over.y() << " hides " << hidden << " pixels of the exercise";
        }
        if (c.PageCours == 17) ft::click(c.Label6);
        const int page = c.PageCours;
        ft::click(c.B_Pag_S);
        ASSERT_EQ(c.PageCours, page + 1);
    }
    ft::click(c.Label7);
    ft::click(c.B_solution);
    ASSERT_TRUE(c.Picture2.Visible());
    const QRect page(QPoint(0, 0), place(c.Picture1).size());
    EXPECT_TRUE(page.contains(place(c.Picture2)))
        << GetParam() << " twips per pixel: the solution at " << place(c.Picture2).x() << ", "
        << place(c.Picture2).y() << ", " << place(c.Picture2).width() << " x " << place(c.Picture2).height()
        << " on a page " << page.width() << " x " << page.height();
}

INSTANTIATE_TEST_SUITE_P(Scales, GridAndCourse, ::testing::Values(15, 12));

} // namespace
