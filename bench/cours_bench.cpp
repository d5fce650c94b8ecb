// Measures the refrigerants course as a trainee pages through it: the page-turn button clicked
// half a second apart, then 0.3 s apart, each click sent to the window as the window system sends
// it (with its time stamp, so that the toolkit sees the second click of a pair within the
// double-click time as the platform would), and the time from the press to the next page painted.
// Beside it, in the same run and in alternate blocks of turns, the yardstick: a plain Qt window whose
// button swaps a label's pixmap of the page's size and shows the page's number and chapter title
// beside it, clicked and timed the same way.
// Usage: cours_bench PROGRAM_FOLDER [TURNS]   (under a display with a window manager)
#include "bench/benchkit.h"
#include "bench/modulecopy.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/course/coursebook.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/textes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kBlock = 10;       // turns of one window before the other's
constexpr double kGiveUp = 1000; // ms: a turn with no page painted by then painted none
constexpr double kFrame = 1000 / 60.0;

// Counts the paints of a widget and of what it holds.
struct Paints : QObject {
    QWidget* widget = nullptr;
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            (o == widget || widget->isAncestorOf(static_cast<QWidget*>(o))))
            ++count;
        return false;
    }
};

// A window whose page turns are timed: its button, the widget that shows the page, what tells
// that the page changed, and what readies the next turn.
struct Pager {
    Pager(const char* n, QWidget* b, QWidget* p, std::function<QString()> s)
        : name(n), button(b), page(p), shown(std::move(s)) {}
    const char* name;
    QWidget* button;
    QWidget* page;
    std::function<QString()> shown;
    std::function<void()> ready = [] {};
    // Whether the next page is a drawing (the course's metafile pages, rendered from SVG) rather than
    // a photograph (JPG): those turns are also given apart.
    std::function<bool()> drawing = [] { return false; };
    std::vector<double> times, cpu, drawingTimes, drawingCpu;
    int late = 0, unpainted = 0;
};

// One turn: from the press to the next page painted, or no page painted within a second.
void turn(Pager& p, Paints& paints, double gap) {
    p.ready();
    benchkit::run(gap);
    const QString before = p.shown();
    const bool drawing = p.drawing();
    paints.widget = p.page;
    paints.count = 0;
    QElapsedTimer t;
    t.start();
    const double cpu0 = benchkit::threadCpuMs();
    CALLGRIND_TOGGLE_COLLECT;
    benchkit::clickAsTheSystem(p.button);
    const double giveUp = RUNNING_ON_VALGRIND ? 60 * kGiveUp : kGiveUp;
    while ((p.shown() == before || paints.count == 0) && t.elapsed() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(p.name);
    const double ms = t.nsecsElapsed() / 1e6;
    if (p.shown() == before || paints.count == 0) {
        ++p.unpainted; // the click reached nothing (no window manager?): not a page turn
        return;
    }
    const double cpu = benchkit::threadCpuMs() - cpu0;
    p.times.push_back(ms);
    p.cpu.push_back(cpu);
    if (drawing) p.drawingTimes.push_back(ms), p.drawingCpu.push_back(cpu);
    p.late += ms >= kFrame;
}

void report(const Pager& p, double gap) {
    if (p.times.empty()) {
        std::printf("%-9s clicks %.1f s apart: no page painted on any of %d clicks (no window manager?)\n",
                    p.name, gap, p.unpainted);
        return;
    }
    std::printf("%-9s clicks %.1f s apart: %3zu turns, %6.2f ms median, %6.2f ms worst, %2d of them a frame "
                "(16.7 ms) or more; %.2f ms of processor time at the median",
                p.name, gap, p.times.size(), benchkit::median(p.times),
                *std::max_element(p.times.begin(), p.times.end()), p.late, benchkit::median(p.cpu));
    if (p.unpainted) std::printf("; %d clicks with no page painted", p.unpainted);
    std::printf("\n");
    if (!p.drawingTimes.empty())
        std::printf(
            "          of which %zu to a drawn page: %.2f ms median, %.2f ms worst, %.2f ms of processor "
            "time at the median\n",
            p.drawingTimes.size(), benchkit::median(p.drawingTimes),
            *std::max_element(p.drawingTimes.begin(), p.drawingTimes.end()), benchkit::median(p.drawingCpu));
    std::fflush(stdout);
}

void pageTurns(Pager& course, Pager& yardstick, int turns, double gap) {
    Paints paints;
    qApp->installEventFilter(&paints);
    for (Pager* p : {&course, &yardstick}) {
        p->times.clear(), p->cpu.clear(), p->drawingTimes.clear(), p->drawingCpu.clear();
        p->late = p->unpainted = 0;
    }
    for (int done = 0; done < turns; done += kBlock) {
        const int n = std::min(kBlock, turns - done);
        for (int i = 0; i < n; ++i)
            turn(course, paints, gap);
        for (int i = 0; i < n; ++i)
            turn(yardstick, paints, gap);
    }
    qApp->removeEventFilter(&paints);
    report(course, gap);
    report(yardstick, gap);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [TURNS]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    // Started as the launcher starts the module, its launch flag set.
    QTemporaryDir copy;
    benchkit::runModuleOnCopy(argv[1], copy, QStringLiteral("TAVERNO"));
    const int turns = argc == 3 ? std::max(1, atoi(argv[2])) : 40;
    auto& main = forms::form<refrigerants::DepartTV>();
    forms::setMainForm(&main);

    // The yardstick: two course pages decoded beforehand, swapped on a label by a push button.
    const QString pages = QDir(copy.path()).filePath(QStringLiteral("ImTaverno/"));
    QPixmap pixmaps[2] = {QPixmap(pages + QStringLiteral("KDT M110.JPG")),
                          QPixmap(pages + QStringLiteral("KDT M111.JPG"))};
    for (QPixmap& p : pixmaps)
        if (p.isNull()) p = QPixmap(600, 550), p.fill(Qt::white);
    QWidget plain;
    plain.setWindowTitle(QStringLiteral("Qt"));
    QLabel label(&plain);
    label.setPixmap(pixmaps[0]);
    label.setGeometry(3, 3, pixmaps[0].width(), pixmaps[0].height());
    QPushButton next(QStringLiteral("►"), &plain);
    next.setGeometry(label.geometry().right() + 150, 60, 41, 41);
    // The column's visible work at each turn: the page number under the button, and the chapter's
    // title beside it, the course's own, page after page.
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPixelSize(forms::pixelSize(9.75));
    bold.setBold(true);
    QLabel number(&plain), title(&plain);
    number.setFont(bold);
    number.setAlignment(Qt::AlignCenter);
    number.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    number.setAutoFillBackground(true);
    number.setStyleSheet(QStringLiteral("background: #ffffc0; color: #ff0000"));
    number.setGeometry(next.x(), next.geometry().bottom() + 1, 41, 22);
    title.setFont(bold);
    title.setWordWrap(true);
    title.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title.setStyleSheet(QStringLiteral("color: #0000ff"));
    title.setGeometry(label.geometry().right() + 5, 60, 140, 80);
    plain.resize(next.geometry().right() + 10, label.height() + 6);
    int swaps = 0;
    QObject::connect(&next, &QPushButton::clicked, [&] {
        label.setPixmap(pixmaps[++swaps % 2]);
        const int page = swaps % refrigerants::course::kPages + 1;
        number.setText(QString::number(page));
        const int chapter = refrigerants::course::page(page).title;
        title.setText(chapter ? refrigerants::Texte(chapter) : QString());
    });

    forms::clock().schedule(2, [&] {
        main.Menu_Cours.choose();
        plain.move(forms::screen().widthPixels() - plain.width(),
                   forms::screen().heightPixels() - plain.height());
        plain.show();
        benchkit::run(1);
        using refrigerants::Cours;
        Cours& cours = forms::form<Cours>();
        // Every page of the book in turn; an exercise holds the page buttons until it is answered,
        // so the walk steps over the exercises' pages.
        Pager course{"course", forms::testing::widget(cours.B_Pag_S), forms::testing::widget(cours.Picture1),
                     [&] { return cours.Label1.Caption(); }};
        // Each side's window over the other's before its turns, so that each paints a page wholly on
        // screen.
        course.ready = [&] {
            forms::testing::window(main)->raise();
            int page = cours.PageCours;
            if (page < refrigerants::course::kPages && !refrigerants::course::exerciseAt(page + 1)) return;
            do
                page = page % refrigerants::course::kPages + 1;
            while (refrigerants::course::exerciseAt(page) || refrigerants::course::exerciseAt(page + 1));
            cours.PageCours = static_cast<qint16>(page);
            cours.AfficherPage();
        };
        course.drawing = [&] {
            const int next = std::min<int>(cours.PageCours + 1, refrigerants::course::kPages);
            return refrigerants::course::page(next).picture.endsWith(QStringLiteral(".EMF"));
        };
        Pager yardstick{"yardstick", &next, &label, [&] { return QString::number(swaps); }};
        yardstick.ready = [&] { plain.raise(); };
        std::printf("load %.1f at the start\n", benchkit::loadAverage());
        pageTurns(course, yardstick, turns, 0.5);
        pageTurns(course, yardstick, turns, 0.3); // within the double-click time
        std::printf("load %.1f at the end\n", benchkit::loadAverage());
        forms::End();
    });
    main.Show();
    return application.exec();
}
