// Times two interactions of the refrigerants module as a trainee meets them, each beside a plain-Qt
// yardstick doing the same visible work, in alternate blocks of the same run:
// - the R410A quiz's question change: the Down key once an answer is scored, to the next question's
//   word-wrapped label painted; the yardstick a word-wrapped QLabel of the same font and width given
//   the same questions, its answer box emptied and enabled again, its unit changed, a menu bar's
//   Valider and Continuer enabled and disabled, a status panel's number changed and the first
//   questions' picture hidden from the third;
// - the fluid grid's drop: a tile dragged onto its cell and let go, to the cell painted with the
//   tile's value and colour; the yardstick a QLabel tile pressed and let go over a QLabel cell,
//   which takes its text and colour while the tile hides and a score label changes.
// With --screen, the question change is timed from outside the program instead: a click on the
// menu bar's Continuer, then the Down key, sent through the X server's XTest extension, to the
// question's change seen on the screen through XDamage, beside the yardstick's (bench/xscreen.h).
// Usage: taverno_bench PROGRAM_FOLDER [SAMPLES] [--screen]   (under an X display with a window manager)
#include "bench/benchkit.h"
#include "bench/modulecopy.h"
#include "bench/xscreen.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/diagrams/quiz410a.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/grid/fluide.h"
#include "refrigerants/grid/grillefluide.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

using benchkit::Interaction;
using refrigerants::etat;

// Opens an exercise from the main window's menu. The main window enables the menu at its menu
// refresh, a second after the exercise closed: chosen before, the menu opened nothing and the
// input that followed went to a closed window.
void openFrom(forms::Menu& menu) {
    for (int wait = 0; wait < 30 && !menu.Enabled(); ++wait)
        benchkit::run(0.1);
    menu.choose();
    benchkit::run(0.5);
}

// The quiz's questions 1 to 6, which the trainee answers by reading the chart: the change from
// each to the next, the quiz opened again after the sixth.
Interaction quizQuestions(refrigerants::DepartTV& main) {
    using refrigerants::Diag410A;
    Interaction i{"R410A quiz, question change"};
    i.ready = [&main] {
        auto open = [] { return forms::exists<Diag410A>() && forms::form<Diag410A>().Loaded(); };
        if (open() && etat().QuestionDiag410A >= 6) {
            forms::form<Diag410A>().MenuDiag410A_Fermer.choose();
            benchkit::run(0.5);
        }
        if (!open()) {
            openFrom(main.Menu_Diag410A);
        }
        Diag410A& q = forms::form<Diag410A>();
        forms::testing::widget(q.L_question)->window()->raise(); // over the yardstick's window
        q.Text1.setEnabled(true);
        q.Text1.SetFocus();
        q.Text1.setText(QStringLiteral("10"));
        q.MenuDiag410A_Valider.choose();
    };
    i.input = [] {
        benchkit::keyAsTheSystem(forms::testing::widget(forms::form<Diag410A>().L_question), Qt::Key_Down);
    };
    i.painted = [] { return forms::testing::widget(forms::form<Diag410A>().L_question); };
    i.done = [] {
        return etat().QuestionDiag410A >= 2 && forms::form<Diag410A>().MenuDiag410A_Valider.Enabled();
    };
    return i;
}

// The yardstick's question window, doing what the quiz shows at a question change: the question in
// a word-wrapped label as wide as the quiz's for that question, the answer box beside it emptied,
// enabled again and given the focus, its unit, the menu bar's Valider enabled and Continuer
// disabled, the question's number in a status panel, and the first questions' picture over the
// chart hidden from the third question on.
struct PlainQuiz {
    QWidget window;
    QLabel chart{&window};
    QLabel picture{&window};
    QMenuBar bar{&window};
    QAction* valider = nullptr;
    QAction* continuer = nullptr;
    QWidget client{&window};
    QLabel question{&client};
    QLineEdit answer{&client};
    QLabel unit{&client};
    QLabel status{&window};
    int shown = 2;
    double pixelsPerUnit = 0;
    PlainQuiz(int firstWidth, const QString& chartFile, const QString& pictureFile, QRect picturePlace)
        : pixelsPerUnit(double(firstWidth) / refrigerants::largeurQuestion410A(1)) {
        window.setWindowTitle(QStringLiteral("Qt"));
        for (const char* title : {"Fermer", "Calculatrice", "Effacer", "Valider", "Continuer", "Aide"})
            bar.addAction(QString::fromUtf8(title));
        valider = bar.actions()[3];
        continuer = bar.actions()[4];
        const int top = bar.sizeHint().height();
        bar.setGeometry(0, 0, 760, top);
        client.setGeometry(0, top, 760, 380);
        chart.setPixmap(QPixmap(chartFile));
        chart.setGeometry(client.geometry());
        chart.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture.setPixmap(QPixmap(pictureFile));
        picture.setGeometry(picturePlace.translated(0, top));
        client.raise();
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(forms::pixelSize(9.75));
        f.setBold(true);
        f.setItalic(true);
        question.setFont(f);
        question.setWordWrap(true);
        question.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        question.setAutoFillBackground(true);
        question.setStyleSheet(QStringLiteral("background: #ffffc0; color: #0000ff"));
        question.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        status.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status.setGeometry(0, top + 380, 60, 20);
        window.resize(760, top + 400);
        put();
        answer.installEventFilter(&keys);
        window.installEventFilter(&keys);
        keys.quiz = this;
        QObject::connect(continuer, &QAction::triggered, &window, [this] { next(); });
    }
    void next() {
        shown = shown % 6 + 1;
        put();
    }
    void put() {
        const int width = int(std::lround(refrigerants::largeurQuestion410A(shown) * pixelsPerUnit));
        question.setText(refrigerants::texteQuestion410A(shown, 1));
        question.setGeometry(0, 0, width, question.heightForWidth(width));
        answer.setGeometry(width, 0, 80, 20);
        answer.clear();
        answer.setEnabled(true);
        answer.setFocus();
        unit.setText(refrigerants::uniteQuestion410A(shown));
        unit.adjustSize();
        unit.move(width + 80, 0);
        valider->setEnabled(true);
        continuer->setEnabled(false);
        status.setText(QString::number(shown));
        picture.setVisible(shown < 3);
    }
    // The answer scored: the box disabled, Valider disabled and Continuer enabled until the Down key.
    void score() {
        answer.setEnabled(false);
        valider->setEnabled(false);
        continuer->setEnabled(true);
    }
    struct Keys : QObject {
        PlainQuiz* quiz = nullptr;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Down ||
                !quiz->continuer->isEnabled())
                return false;
            quiz->next();
            return true;
        }
    } keys;
};

Interaction plainQuiz(PlainQuiz& p) {
    Interaction i{"yardstick, question change"};
    auto before = std::make_shared<int>(0);
    i.ready = [&p, before] {
        p.window.raise();
        p.answer.setFocus();
        p.answer.setText(QStringLiteral("10"));
        p.score();
        *before = p.shown;
    };
    i.input = [&p] { benchkit::keyAsTheSystem(&p.answer, Qt::Key_Down); };
    i.painted = [&p] { return &p.question; };
    i.done = [&p, before] { return p.shown != *before; };
    return i;
}

// The grid's drops: in each série the tile that each cell expects, left to right, then the next
// série; the grid opened again after the last.
Interaction gridDrops(refrigerants::DepartTV& main) {
    using refrigerants::Fluide;
    namespace G = refrigerants::GrilleFluide;
    struct Drop {
        forms::Label* cell = nullptr;
        QString value;
    };
    auto drop = std::make_shared<Drop>();
    Interaction i{"fluid grid, drop"};
    i.ready = [&main, drop] {
        auto open = [] { return forms::exists<Fluide>() && forms::form<Fluide>().Loaded(); };
        if (open() && forms::form<Fluide>().MenuFluide_Continuer.Enabled()) {
            if (etat().CompteurDepots == 8 * G::kRangees + 1)
                forms::form<Fluide>().MenuFluide_fermer.choose();
            else
                forms::form<Fluide>().MenuFluide_Continuer.choose();
        }
        if (!open()) openFrom(main.Menu_fluides);
        Fluide& g = forms::form<Fluide>();
        g.Timer1.setEnabled(false); // its reminder to go on would wait over the yardstick's turn
        const int serie = g.SerieCourante;
        const int column = (etat().CompteurDepots - 1) % 8 + 1;
        const int variante = serie == 2 ? etat().NumeroTirage : 1;
        const QString value = G::Attendu(serie, column, variante);
        forms::Label* tile = nullptr;
        for (int t = 0; t < G::kColonnes; ++t)
            if (g.Tuile(t).Visible() && g.Tuile(t).Caption() == value) tile = &g.Tuile(t);
        drop->cell = &g.Cellule(serie, column);
        drop->value = value;
        if (!tile) {
            std::fprintf(stderr, "no tile %s for série %d, column %d\n", qPrintable(value), serie, column);
            return;
        }
        QWidget* from = forms::testing::widget(*tile);
        QWidget* top = from->window();
        const QPointF a = benchkit::centreInWindow(from),
                      b = benchkit::centreInWindow(forms::testing::widget(*drop->cell));
        benchkit::mouseAsTheSystem(top, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int s = 1; s <= 10; ++s)
            benchkit::mouseAsTheSystem(top, QEvent::MouseMove, a + (b - a) * s / 10.0, Qt::NoButton,
                                       Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    i.input = [drop] {
        QWidget* cell = forms::testing::widget(*drop->cell);
        benchkit::mouseAsTheSystem(cell->window(), QEvent::MouseButtonRelease, benchkit::centreInWindow(cell),
                                   Qt::LeftButton, Qt::NoButton);
    };
    i.painted = [drop] { return forms::testing::widget(*drop->cell); };
    i.done = [drop] { return drop->cell->Caption() == drop->value; };
    return i;
}

// The yardstick's grid: a row of eight tiles above a row of eight cells, and the points.
struct PlainGrid : QObject {
    QWidget window;
    std::array<QLabel*, 8> tiles{}, cells{};
    QLabel points{&window};
    int dropped = 0;
    int next = 0;
    PlainGrid() {
        window.setWindowTitle(QStringLiteral("Qt"));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(forms::pixelSize(9.75));
        f.setBold(true);
        for (int c = 0; c < 8; ++c) {
            for (auto* row : {&tiles, &cells}) {
                auto* l = new QLabel(&window);
                l->setFont(f);
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                l->setAlignment(Qt::AlignCenter);
                l->setAutoFillBackground(true);
                l->setGeometry(10 + 72 * c, row == &tiles ? 10 : 80, 72, 22);
                (*row)[static_cast<std::size_t>(c)] = l;
            }
            tiles[static_cast<std::size_t>(c)]->installEventFilter(this);
        }
        points.setGeometry(10, 120, 200, 20);
        window.resize(600, 150);
        reset();
    }
    void reset() {
        for (int c = 0; c < 8; ++c) {
            tiles[static_cast<std::size_t>(c)]->setText(QStringLiteral("%1,5 bar").arg(c + 10));
            tiles[static_cast<std::size_t>(c)]->show();
            cells[static_cast<std::size_t>(c)]->setText({});
            cells[static_cast<std::size_t>(c)]->setPalette(window.palette());
        }
        next = 0;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove) return true;
        if (e->type() != QEvent::MouseButtonRelease) return false;
        auto* tile = static_cast<QLabel*>(o);
        const QPoint at = window.mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        for (QLabel* cell : cells)
            if (cell->geometry().contains(at)) {
                cell->setText(tile->text());
                QPalette p = cell->palette();
                p.setColor(QPalette::Window, Qt::green);
                cell->setPalette(p);
                tile->hide();
                points.setText(QStringLiteral("Points : %1").arg(++dropped * 10));
            }
        return true;
    }
};

Interaction plainDrops(PlainGrid& p) {
    Interaction i{"yardstick, drop"};
    i.ready = [&p] {
        if (!p.cells[static_cast<std::size_t>(p.next)]->text().isEmpty() && ++p.next == 8) p.reset();
        QLabel* tile = p.tiles[static_cast<std::size_t>(p.next)];
        QLabel* cell = p.cells[static_cast<std::size_t>(p.next)];
        const QPointF a = benchkit::centreInWindow(tile), b = benchkit::centreInWindow(cell);
        benchkit::mouseAsTheSystem(&p.window, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int s = 1; s <= 10; ++s)
            benchkit::mouseAsTheSystem(&p.window, QEvent::MouseMove, a + (b - a) * s / 10.0, Qt::NoButton,
                                       Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    i.input = [&p] {
        QLabel* cell = p.cells[static_cast<std::size_t>(p.next)];
        benchkit::mouseAsTheSystem(&p.window, QEvent::MouseButtonRelease, benchkit::centreInWindow(cell),
                                   Qt::LeftButton, Qt::NoButton);
    };
    i.painted = [&p] { return p.cells[static_cast<std::size_t>(p.next)]; };
    i.done = [&p] { return !p.cells[static_cast<std::size_t>(p.next)]->text().isEmpty(); };
    return i;
}

// Where a menu bar shows the title `text`, in the bar's coordinates.
QRect titleOf(QMenuBar* bar, const QString& text) {
    for (QAction* a : bar->actions())
        if (QString(a->text()).remove(u'&') == text) return bar->actionGeometry(a);
    return {};
}

// The question change timed from outside (--screen): by a click on Continuer and by the Down key, the
// quiz and the yardstick in alternate blocks of five; for each, the median and worst time to the
// question's change on the screen, the median time to the window's first change, and the median of
// the pixels the change drew.
void onScreen(benchkit::XScreen& x, Interaction& quiz, QWidget* quizTop, Interaction& plain, PlainQuiz& p,
              int samples) {
    struct Way {
        std::string name;
        Interaction* side;
        bool key;
        std::vector<double> target{}, first{}, pixels{};
        int unchanged = 0;
    };
    std::vector<Way> ways = {{"R410A quiz, Continuer clicked", &quiz, false},
                             {"yardstick, Continuer clicked", &plain, false},
                             {"R410A quiz, Down key", &quiz, true},
                             {"yardstick, Down key", &plain, true}};
    std::printf("question change from XTest input to XDamage, load %.1f at the start\n",
                benchkit::loadAverage());
    std::fflush(stdout);
    for (int pair = 0; pair < 2; ++pair)
        for (int done = 0; done < samples; done += 5)
            for (int side = 0; side < 2; ++side) {
                Way& w = ways[static_cast<std::size_t>(2 * pair + side)];
                for (int k = 0; k < std::min(5, samples - done); ++k) {
                    w.side->ready();
                    QWidget* target = w.side->painted();
                    QWidget* top = side == 0 ? quizTop : &p.window;
                    top->activateWindow(); // the keyboard's focus, for the Down key
                    benchkit::run(0.3);
                    QMenuBar* bar = top->findChild<QMenuBar*>();
                    const benchkit::XScreen::Change c =
                        w.key ? x.down(target)
                              : x.click(bar, titleOf(bar, QStringLiteral("Continuer")), target);
                    if (c.target < 0 || !w.side->done()) {
                        ++w.unchanged;
                        continue;
                    }
                    w.target.push_back(c.target);
                    w.first.push_back(c.first);
                    w.pixels.push_back(double(c.pixels));
                }
            }
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const Way& w = ways[i];
        if (w.target.empty()) {
            std::printf("  %-30s no change seen on any of %d inputs\n", w.name.c_str(), w.unchanged);
            continue;
        }
        std::printf("  %-30s %3zu times: %6.2f ms median, %6.2f ms worst to the question; first change %5.2f "
                    "ms; %8.0f pixels drawn",
                    w.name.c_str(), w.target.size(), benchkit::median(w.target),
                    *std::max_element(w.target.begin(), w.target.end()), benchkit::median(w.first),
                    benchkit::median(w.pixels));
        if (w.unchanged) std::printf("; %d inputs changed nothing", w.unchanged);
        std::printf("\n");
        if (i % 2 == 1 && !ways[i - 1].target.empty())
            std::printf("  ratio %.2f\n", benchkit::median(ways[i - 1].target) / benchkit::median(w.target));
    }
    std::printf("  load %.1f at the end\n", benchkit::loadAverage());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const bool screen = argc > 2 && std::string(argv[argc - 1]) == "--screen";
    if (screen) --argc;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [SAMPLES] [--screen]\n", argv[0]);
        return 2;
    }
    benchkit::Application application(argc, argv);
    // Started as the launcher starts the module, its launch flag set.
    QTemporaryDir copy;
    benchkit::runModuleOnCopy(argv[1], copy, QStringLiteral("TAVERNO"));
    const int samples = argc == 3 ? std::max(1, atoi(argv[2])) : 40;
    auto& main = forms::form<refrigerants::DepartTV>();
    forms::setMainForm(&main);

    forms::clock().schedule(2, [&] {
        main.Menu_Diag410A.choose();
        benchkit::run(0.5);
        refrigerants::Diag410A& diag = forms::form<refrigerants::Diag410A>();
        PlainQuiz quiz(forms::testing::widget(diag.L_question)->width(),
                       copy.filePath(QStringLiteral("ImTaverno/") + etat().NomDiagramme),
                       copy.filePath(QStringLiteral("ImTaverno/Diag410A_1.gif")),
                       forms::testing::widget(diag.Image1)->geometry());
        quiz.window.move(forms::screen().widthPixels() - quiz.window.width(), 0);
        quiz.window.show();
        Interaction questions = quizQuestions(main), plainQuestions = plainQuiz(quiz);
        if (screen) {
            benchkit::XScreen x;
            if (!x.ready())
                std::fprintf(stderr, "--screen needs an X display with the XTest and Damage extensions\n");
            else
                onScreen(x, questions, forms::testing::widget(diag.L_question)->window(), plainQuestions,
                         quiz, samples);
            forms::End();
            return;
        }
        benchkit::sideBySide(application, questions, plainQuestions, samples, 5, 0.3);
        forms::form<refrigerants::Diag410A>().MenuDiag410A_Fermer.choose();
        quiz.window.hide();

        PlainGrid grid;
        grid.window.move(forms::screen().widthPixels() - grid.window.width(),
                         forms::screen().heightPixels() - grid.window.height() - 60);
        grid.window.show();
        Interaction drops = gridDrops(main), plain = plainDrops(grid);
        benchkit::sideBySide(application, drops, plain, samples, 8, 0.3);
        forms::End();
    });
    main.Show();
    return application.exec();
}
