// The launcher's group results view opened as the manager meets it: the OK of the manager
// password box clicked through the X server's XTest extension, to the view's first pixels on the
// screen and to its last before the screen is quiet again (its Damage extension, bench/xscreen.h);
// beside its yardstick, a plain Qt password box whose OK opens a QTableWidget of 20 rows and 8
// columns, filled, in a new window of the view's size. Each side opens its window anew at each
// click and closes it after, in alternate blocks of five.
// Under callgrind, each opening is timed inside the process instead, and its instructions collected.
// Usage: resgrp_bench PROGRAM_FOLDER [SAMPLES] [--grab FILE]
//        (under an X display with a window manager; --grab writes a picture of the view once shown)
#include "bench/benchkit.h"
#include "bench/modulecopy.h"
#include "bench/xscreen.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "launcher/bienvenue.h"
#include "launcher/login1.h"
#include "launcher/resgrp.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The yardstick: a password box whose OK closes it and opens a new window holding a filled table.
struct PlainBox {
    QWidget box;
    QLineEdit password{&box};
    QPushButton ok{QStringLiteral("OK"), &box};
    QPointer<QTableWidget> table;
    QSize size;

    explicit PlainBox(QSize viewSize) : size(viewSize) {
        box.resize(254, 122);
        password.setGeometry(42, 37, 155, 24);
        password.setEchoMode(QLineEdit::Password);
        ok.setGeometry(163, 84, 76, 26);
        QObject::connect(&ok, &QPushButton::clicked, [this] { open(); });
    }
    void open() {
        box.hide();
        table = new QTableWidget(20, 8);
        table->setAttribute(Qt::WA_DeleteOnClose);
        for (int row = 0; row < 20; ++row) {
            const QStringList cells = {QString::number(row + 1),  QStringLiteral("Stagiaire %1").arg(row + 1),
                                       QStringLiteral("12 / 20"), QStringLiteral("30 / 45"),
                                       QStringLiteral("8 / 10"),  QStringLiteral("50 / 75"),
                                       QStringLiteral("66 %"),    QString()};
            for (int column = 0; column < 8; ++column)
                table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        table->resize(size);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        table->move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
        table->show();
    }
    void ready() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        box.move(screen.center() - QPoint(box.width() / 2, box.height() / 2));
        box.show();
        box.raise();
        box.activateWindow();
    }
    void close() {
        if (table) table->close();
    }
};

struct Side {
    std::string name;
    std::vector<double> first{}, quiet{}, pixels{};
    int unseen = 0;
};

void add(Side& s, const benchkit::XScreen::Opening& o) {
    if (o.first < 0) {
        ++s.unseen;
        return;
    }
    s.first.push_back(o.first);
    s.quiet.push_back(o.quiet);
    s.pixels.push_back(double(o.pixels));
}

void print(const Side& s) {
    if (s.first.empty()) {
        std::printf("  %-28s no window seen on any of %d clicks\n", s.name.c_str(), s.unseen);
        return;
    }
    std::printf("  %-28s %3zu times: %6.2f ms median, %6.2f ms worst to its first pixels; %6.2f ms to the "
                "screen quiet; %8.0f pixels drawn",
                s.name.c_str(), s.first.size(), benchkit::median(s.first),
                *std::max_element(s.first.begin(), s.first.end()), benchkit::median(s.quiet),
                benchkit::median(s.pixels));
    if (s.unseen) std::printf("; %d clicks showed no window", s.unseen);
    std::printf("\n");
}

// One opening timed inside the process, from the click sent to the box's native window as the
// window system sends it to the end of the first paint of the widget that `painted` gives (the
// view's drawing, the table's cells), once the window is opened: under
// callgrind (valgrind --tool=callgrind --collect-atstart=no), its instructions alone, in a dump
// named after the side.
void inProcess(benchkit::Application& app, Side& side, QWidget* ok,
               const std::function<QWidget*()>& painted) {
    double ms = -1, cpu = 0;
    QElapsedTimer t;
    app.handled = [&](QObject* o, QEvent* e) {
        if (ms >= 0 || e->type() != QEvent::Paint || !o->isWidgetType()) return;
        if (o == painted()) {
            ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            cpu += benchkit::threadCpuMs();
            CALLGRIND_TOGGLE_COLLECT;
        }
    };
    t.start();
    cpu = -benchkit::threadCpuMs();
    CALLGRIND_TOGGLE_COLLECT;
    benchkit::clickAsTheSystem(ok);
    while (ms < 0 && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    app.handled = nullptr;
    if (ms < 0) CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(side.name.c_str());
    // Its processor time in place of the time to the screen quiet.
    add(side, {ms, cpu, 0});
}

} // namespace

int main(int argc, char** argv) {
    const bool inside = RUNNING_ON_VALGRIND || (argc > 2 && std::string(argv[argc - 1]) == "--inside");
    if (inside && !RUNNING_ON_VALGRIND) --argc;
    QString grab;
    if (argc > 3 && std::string(argv[argc - 2]) == "--grab") {
        grab = QString::fromLocal8Bit(argv[argc - 1]);
        argc -= 2;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [SAMPLES] [--grab FILE]\n", argv[0]);
        return 2;
    }
    benchkit::Application application(argc, argv);
    QTemporaryDir copy;
    benchkit::runModuleOnCopy(argv[1], copy, QStringLiteral("KORMILAN5"), false);
    const int samples = argc == 3 ? std::max(1, atoi(argv[2])) : 20;
    auto& main = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&main);

    forms::clock().schedule(1, [&] {
        benchkit::XScreen x;
        if (!x.ready()) {
            std::fprintf(stderr, "resgrp_bench needs an X display with the XTest and Damage extensions\n");
            forms::End();
            return;
        }
        auto view = []() -> QWidget* {
            return forms::exists<launcher::ResGrp>() ? forms::testing::window(forms::form<launcher::ResGrp>())
                                                     : nullptr;
        };
        auto openBox = [&] {
            forms::testing::choose(main.MenuGestionVoirResultat);
            benchkit::run(0.3);
            QWidget* box = forms::testing::window(forms::form<launcher::Login1>());
            box->raise();
            box->activateWindow();
            benchkit::run(0.2);
        };
        // The view's size, for the yardstick's window, and its picture when asked for.
        openBox();
        launcher::Login1& login = forms::form<launcher::Login1>();
        QWidget* ok = forms::testing::widget(login.cmdOK);
        x.clickOpening(ok, ok->rect(), view);
        benchkit::run(0.5);
        const QSize viewSize = view() ? view()->size() : QSize(800, 533);
        if (!grab.isEmpty() && view()) view()->grab().save(grab);
        forms::testing::choose(forms::form<launcher::ResGrp>().Menu_Fermer);
        benchkit::run(0.3);

        PlainBox plain(viewSize);
        Side views{"results view"}, tables{"yardstick, new table"};
        std::printf("the group results view from the password box's OK (XTest) to the screen (XDamage), "
                    "load %.1f at the start\n",
                    benchkit::loadAverage());
        std::fflush(stdout);
        for (int done = 0; done < samples; done += 5)
            for (int side = 0; side < 2; ++side)
                for (int k = 0; k < std::min(5, samples - done); ++k) {
                    if (side == 0) {
                        openBox();
                        QWidget* button = forms::testing::widget(forms::form<launcher::Login1>().cmdOK);
                        if (inside)
                            inProcess(application, views, button, [] {
                                return forms::exists<launcher::ResGrp>()
                                           ? forms::testing::clientArea(forms::form<launcher::ResGrp>())
                                           : nullptr;
                            });
                        else
                            add(views, x.clickOpening(button, button->rect(), view));
                        if (forms::exists<launcher::ResGrp>())
                            forms::testing::choose(forms::form<launcher::ResGrp>().Menu_Fermer);
                    } else {
                        plain.ready();
                        benchkit::run(0.3);
                        const auto table = [&]() -> QWidget* { return plain.table; };
                        if (inside)
                            inProcess(application, tables, &plain.ok, [&]() -> QWidget* {
                                return plain.table ? plain.table->viewport() : nullptr;
                            });
                        else
                            add(tables, x.clickOpening(&plain.ok, plain.ok.rect(), table));
                        plain.close();
                    }
                    benchkit::run(0.3);
                }
        print(views);
        print(tables);
        if (!views.first.empty() && !tables.first.empty())
            std::printf("  ratio %.2f to the first pixels, %.2f to the screen quiet\n",
                        benchkit::median(views.first) / benchkit::median(tables.first),
                        benchkit::median(views.quiet) / benchkit::median(tables.quiet));
        std::printf("  load %.1f at the end\n", benchkit::loadAverage());
        std::fflush(stdout);
        forms::End();
    });
    main.Show();
    return application.exec();
}
