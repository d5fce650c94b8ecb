// Measures the refrigerants course as a trainee pages through it: the page-turn button clicked
// every half second, each click sent to the window as the window system sends it (with its time
// stamp, so that the toolkit sees the second click of a pair within the double-click time as the
// platform would), and the time from the press to the next page painted.
// Usage: cours_bench PROGRAM_FOLDER [TURNS]   (under a display or QT_QPA_PLATFORM=offscreen)
#include "bench/benchkit.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/course/coursebook.h"
#include "refrigerants/frame/departtv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestmouse.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QElapsedTimer sinceStart;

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

// A press and a release of the left button at the centre of `w`, sent to its window's native
// window with the time stamps the window system would give them.
void clickAsTheSystem(QWidget* w) {
    QWidget* top = w->window();
    const QPointF at = w->mapTo(top, QRectF(w->rect()).center());
    const QPointF global = top->mapToGlobal(at);
    QWindow* native = top->windowHandle();
    const auto now = static_cast<int>(sinceStart.elapsed());
    qt_handleMouseEvent(native, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, now);
    qt_handleMouseEvent(native, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, now + 1);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void pageTurns(int turns, double gap) {
    using refrigerants::Cours;
    Cours& cours = forms::form<Cours>();
    QWidget* button = forms::testing::widget(cours.B_Pag_S);
    Paints paints;
    paints.widget = forms::testing::widget(cours.Picture1);
    qApp->installEventFilter(&paints);
    std::vector<double> times;
    int late = 0;
    for (int i = 0; i < turns; ++i) {
        // Pages alone: an exercise holds the page buttons until it is answered.
        if (cours.PageCours >= refrigerants::course::kPages ||
            refrigerants::course::exerciseAt(cours.PageCours + 1)) {
            cours.PageCours = 1;
            cours.AfficherPage();
        }
        benchkit::run(gap);
        const QString before = cours.Label1.Caption();
        paints.count = 0;
        QElapsedTimer t;
        t.start();
        clickAsTheSystem(button);
        // Until the next page is drawn, or a second has passed.
        while ((cours.Label1.Caption() == before || paints.count == 0) && t.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double ms = t.nsecsElapsed() / 1e6;
        times.push_back(ms);
        late += ms >= 16;
    }
    qApp->removeEventFilter(&paints);
    std::printf("course page turns, clicks %.1f s apart: %zu turns, %.2f ms median, %.2f ms worst, %d of "
                "them 16 ms or more (from the press to the next page painted)\n",
                gap, times.size(), median(times), *std::max_element(times.begin(), times.end()), late);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [TURNS]\n", argv[0]);
        return 2;
    }
    sinceStart.start();
    QApplication application(argc, argv);
    // A copy of the program folder, started as the launcher starts the module (its launch flag
    // set): the run writes nothing into the real one.
    QTemporaryDir copy;
    benchkit::copyFolder(QString::fromLocal8Bit(argv[1]), copy.path(), false);
    QFile pilote(QDir(copy.path()).filePath(QStringLiteral("pilote.kor")));
    if (pilote.open(QIODevice::ReadWrite)) pilote.write(QByteArray("\x01\x00", 2));
    pilote.close();
    const int turns = argc == 3 ? std::max(1, atoi(argv[2])) : 40;

    forms::app().setPath(copy.path());
    forms::app().setTitle(QStringLiteral("TAVERNO"));
    forms::screen().readFromSystem();
    common::setProgramFolder(copy.path());
    auto& main = forms::form<refrigerants::DepartTV>();
    forms::setMainForm(&main);
    forms::clock().schedule(2, [&] {
        main.Menu_Cours.choose();
        benchkit::run(1);
        pageTurns(turns, 0.5);
        pageTurns(turns, 0.3); // within the double-click time
        forms::End();
    });
    main.Show();
    return application.exec();
}
