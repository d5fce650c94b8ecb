// Measures the installation module as a trainee meets it: the time from the start of the process to
// the first paint of its main window, and the processor time it spends while the installation is
// animated with nothing clicked, while the answer box waits, and while the trainee turns the
// expansion valve's adjusting screw (its gauges, frost line and screwdriver changing), and the time
// each pointer move of a drag takes in the two exercises built on dragging.
// Usage: vestramo_bench PROGRAM_FOLDER [--grab DIR]   (under a display or QT_QPA_PLATFORM=offscreen)
// With --grab, it also writes pictures of the main window, the answer box, each notes page and the
// calculator into DIR.
#include "bench/benchkit.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "installation/exercises/bouteilleanticoups1.h"
#include "installation/exercises/compschema.h"
#include "installation/exercises/condenseur2.h"
#include "installation/exercises/detendeurs.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/cfvoyant2.h"
#include "installation/questions/paludeshydrateur2.h"
#include "installation/switches/presshp.h"
#include "installation/switches/presshp2.h"
#include "sharedwindows/calculator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The share of one core while the superheat setting's screw is turned: a change every 0.2 s,
// sweeping the whole range up and down, so that the gauges, the labels, the frost line and the
// slugging warning all change, for `seconds`.
double screwTurning(double seconds) {
    using namespace installation;
    forms::form<Vestramo>().setEnabled(false);
    auto& s = forms::form<DétendeurS>();
    s.Show();
    forms::Wait(0.5);
    const double cpu = benchkit::cpuSeconds();
    const double wall = forms::Monotonic();
    int step = 40;
    while (forms::Monotonic() - wall < seconds) {
        int v = s.HScroll1.Value() + step;
        if (v > DétendeurS::kMax || v < DétendeurS::kMin) {
            step = -step;
            v = s.HScroll1.Value() + step;
        }
        s.HScroll1.setValue(v);
        forms::Wait(0.2);
    }
    const double share = (benchkit::cpuSeconds() - cpu) / (forms::Monotonic() - wall);
    s.Unload();
    return share;
}

// Counts the paints of the drag's outline: the one child of a window's client area that is no
// control and lets the mouse through.
struct OutlinePaints : QObject {
    explicit OutlinePaints(forms::Form& f) : form(f) {}
    forms::Form& form;
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const auto& controls = form.controls();
            const bool control = std::any_of(controls.begin(), controls.end(), [w](const forms::Control* c) {
                return forms::testing::widget(*c) == w;
            });
            if (w->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                w->parentWidget() == forms::testing::clientArea(form) && !control)
                ++count;
        }
        return false;
    }
};

// Sends a mouse event to the window as the window system delivers it: to its native window, which
// routes it to the widget under the pointer or to the one holding the press.
void sendMouse(QWidget* top, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, at, top->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &e);
}

// The time each pointer move of a drag takes, from its arrival to the outline drawn at its new
// place: `source` pressed, then `moves` moves of a few pixels sweeping the window's drawing to and
// fro, each followed by the paint it asks for; the button let go outside the window at the end
// (no drop). Prints the median and the worst, in elapsed and in processor time (on a busy machine
// the elapsed worst includes the time others took the core), and how many moves drew the outline.
void dragMoves(const char* name, forms::Form& f, forms::Control& source, int moves) {
    QWidget* top = forms::testing::window(f);
    QApplication::processEvents();
    QWidget* w = forms::testing::widget(source);
    const QPointF from = w->mapTo(top, QRectF(w->rect()).center());
    OutlinePaints paints(f);
    qApp->installEventFilter(&paints);
    sendMouse(top, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    paints.count = 0;
    std::vector<double> elapsed, cpu;
    const double width = top->width() - 20, height = top->height() - 20;
    QPointF at = from;
    double dx = -4, dy = 3;
    for (int i = 0; i < moves; ++i) {
        if (at.x() + dx < 10 || at.x() + dx > width) dx = -dx;
        if (at.y() + dy < 10 || at.y() + dy > height) dy = -dy;
        at += QPointF(dx, dy);
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = benchkit::threadCpuMs();
        sendMouse(top, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        cpu.push_back(benchkit::threadCpuMs() - c0);
        elapsed.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    sendMouse(top, QEvent::MouseButtonRelease, QPointF(-50, -50), Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    qApp->removeEventFilter(&paints);
    std::printf("%s, drag: each move handled and drawn in %.2f ms (median), %.2f ms (worst); processor time "
                "%.2f ms (median), %.2f ms (worst); outline drawn %d times in %d moves\n",
                name, benchkit::median(elapsed), *std::max_element(elapsed.begin(), elapsed.end()),
                benchkit::median(cpu), *std::max_element(cpu.begin(), cpu.end()), paints.count, moves);
    std::fflush(stdout);
}

// The labelling of the condenser and the compressor's schematic, each shown as its questions'
// "&Suite" shows it, a label or a symbol dragged across its drawing.
void dragging() {
    using namespace installation;
    auto& c = forms::form<Condenseur2>();
    c.Show();
    forms::Wait(0.3);
    dragMoves("Condenseur2", c, c.Label6, 400);
    c.Unload();
    auto& s = forms::form<CompSchéma>();
    s.Show();
    forms::Wait(0.3);
    dragMoves("CompSchéma", s, s.Image6, 400);
    s.Unload();
}

// The processor share over `seconds` of the running program, measured from a scheduled action.
void measure(double seconds, const std::function<void(double share)>& done) {
    const double cpu = benchkit::cpuSeconds();
    const double wall = forms::Monotonic();
    forms::clock().schedule(seconds,
                            [=] { done((benchkit::cpuSeconds() - cpu) / (forms::Monotonic() - wall)); });
}

void grab(forms::Form& f, const QString& dir, const QString& name) {
    QApplication::processEvents();
    forms::testing::window(f)->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Opens each window over the running main window and grabs it.
void grabAll(const QString& dir) {
    using namespace installation;
    auto& main = forms::form<Vestramo>();
    grab(main, dir, QStringLiteral("vestramo"));
    forms::clock().schedule(1, [dir] {
        auto& m = forms::form<Message>();
        grab(m, dir, QStringLiteral("message"));
        m.B_OK.press();
    });
    etat().TexteReponse = QStringLiteral("Le déshydrateur se monte sur la ligne liquide, entre la bouteille "
                                         "et le voyant, flèche dans le sens du fluide.");
    forms::form<Message>().Show();

    auto& d = forms::form<PaluDéshydrateur2>();
    d.Show();
    for (int p = 1; p <= 7; ++p) {
        if (p > 1) d.B_PagSuiv.press();
        grab(d, dir, QStringLiteral("deshydrateur2-page%1").arg(p));
    }
    d.Unload();
    auto& v = forms::form<CF_Voyant2>();
    v.Show();
    grab(v, dir, QStringLiteral("voyant2-page1"));
    v.B_PagSuiv.press();
    grab(v, dir, QStringLiteral("voyant2-page2"));
    v.Unload();
    auto& h = forms::form<PressHP2>();
    h.Show();
    grab(h, dir, QStringLiteral("presshp2-page1"));
    h.B_PagSuiv.press();
    grab(h, dir, QStringLiteral("presshp2-page2"));
    h.Unload();
    auto& b = forms::form<BouteilleAntiCoups1>();
    b.Show();
    grab(b, dir, QStringLiteral("bouteille-page1"));
    b.B_PagSuiv.press();
    grab(b, dir, QStringLiteral("bouteille-page2"));
    b.Unload();
    auto& c = forms::form<modules::Calculator>();
    c.Show();
    for (int k : {1, 2})
        c.Number[k].press();
    c.Operator[2].press(); // X
    c.Number[3].press();
    c.Operator[4].press(); // =
    grab(c, dir, QStringLiteral("calculatrice"));
    c.Unload();
}

// The high-pressure switch test while its fault runs: the three gauge labels flicker and rise every
// 300 ms on the animated installation, the test window hidden, each tick reading the saturation table.
void risingGauges(installation::Vestramo& main) {
    auto& hp = forms::form<installation::PressHP>();
    hp.Show();
    hp.Jauges.NomFluide = QStringLiteral("R404A");
    hp.Jauges.PressionHP = 14.096;
    hp.Jauges.PressionBP = 3.4f;
    hp.Jauges.TempCondensation = 30;
    hp.Jauges.CoupureTiree = 60;
    hp.Jauges.MonteeHP = true;
    hp.T_HPetBP.setInterval(installation::PressHP::kIntervalleMontee);
    for (forms::Label* l : {&main.L_HP, &main.L_Tk, &main.L_BP})
        l->setVisible(true);
    hp.Hide();
    bool done = false;
    measure(5, [&](double share) {
        std::printf("high-pressure gauges rising: %.2f %% of one core\n", share * 100);
        std::fflush(stdout);
        done = true;
    });
    while (!done && !forms::Ended())
        forms::Wait(0.1);
    hp.Unload();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 || (argc == 4 && QByteArray(argv[2]) == "--grab")) {
        // A copy of the program folder, so that the measured start writes nothing into the real
        // one; the module is then measured in a fresh process of its own.
        QTemporaryDir copy;
        benchkit::copyFolder(QString::fromLocal8Bit(argv[1]), copy.path());
        const QByteArray folder = copy.path().toLocal8Bit();
        const pid_t child = fork();
        if (child == 0) {
            char measureFlag[] = "--measure";
            char* args[] = {argv[0], measureFlag, const_cast<char*>(folder.constData()),
                            argc == 4 ? argv[3] : nullptr, nullptr};
            execv("/proc/self/exe", args);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [--grab DIR]\n", argv[0]);
        return 2;
    }
    const double atMain = benchkit::processAge();
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString grabDir = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    forms::app().setPath(folder);
    forms::app().setTitle(QStringLiteral("VESTRAMO"));
    forms::screen().readFromSystem();
    common::setProgramFolder(folder);

    auto& main = forms::form<installation::Vestramo>();
    forms::setMainForm(&main);
    benchkit::FirstPaint paint;
    paint.watch(forms::testing::window(main));

    // Everything below runs inside the main window's load, as the module's own events do.
    forms::clock().schedule(2, [&] {
        measure(5, [&](double animated) {
            std::printf("process start to main(): %.0f ms\n", atMain * 1000);
            std::printf("process start to the first paint of the main window: %.0f ms\n", paint.age * 1000);
            std::printf("animation, nothing clicked: %.2f %% of one core\n", animated * 100);
            std::fflush(stdout);
            installation::etat().TexteReponse = QStringLiteral("Réponse attendue.");
            installation::etat().SonCoupe = -1;
            measure(5, [&](double waiting) {
                std::printf("answer box waiting: %.2f %% of one core\n", waiting * 100);
                std::fflush(stdout);
                forms::form<installation::Message>().B_OK.press();
            });
            forms::form<installation::Message>().Show();
            risingGauges(main);
            std::printf("superheat setting, screw turning: %.2f %% of one core\n", screwTurning(5) * 100);
            std::fflush(stdout);
            dragging();
            if (!grabDir.isEmpty()) grabAll(grabDir);
            forms::End();
        });
    });
    main.Show();
    return 0;
}
