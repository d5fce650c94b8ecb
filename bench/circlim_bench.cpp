// Measures the processor share of the air-conditioning circuit while it runs as a trainee meets it:
// the blower, fan and outdoor-unit animation every 30 ms, a question waiting, the thermometer laid
// on a measuring place and its reading simulated every 102 ms, the gauges mounted and moving.
// Usage: circlim_bench PROGRAM_FOLDER [SECONDS]   (under a display or QT_QPA_PLATFORM=offscreen)
#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "bench/benchkit.h"
#include "common/fichepilote.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [SECONDS]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    // A copy of the program folder, in training (nothing is written to a group file).
    QTemporaryDir copy;
    benchkit::copyFolder(QString::fromLocal8Bit(argv[1]), copy.path(), false);
    common::FichePilote pilote;
    pilote.Lancement = 1;
    QFile file(copy.filePath(QStringLiteral("pilote.kor")));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(pilote.toBytes());
    file.close();
    const double seconds = argc == 3 ? std::atof(argv[2]) : 10.0;
    forms::app().setPath(copy.path());
    forms::app().setTitle(QStringLiteral("PALUNDRE"));
    forms::screen().readFromSystem();
    common::setProgramFolder(copy.path());

    auto& main = forms::form<basics::KMgene>();
    forms::setMainForm(&main);
    main.Show();
    // The exercises started, the elementary circuit done with: SUITE opens the air-conditioning
    // circuit.
    static_cast<QAbstractButton*>(forms::testing::widget(main.Toolbar1.Buttons(QStringLiteral("EXERCICES"))))
        ->click();
    basics::etat().EtapeExercice = 1;
    basics::ModGene::ActiverSuite();
    static_cast<QAbstractButton*>(forms::testing::widget(main.Toolbar1.Buttons(QStringLiteral("SUITE"))))
        ->click();
    auto& clim = forms::form<basics::CirClim>();
    benchkit::run(1.2); // the first question is up
    if (auto* b = qobject_cast<QAbstractButton*>(forms::testing::widget(clim.B_Manos))) b->click();
    clim.PiTheEle.Move(3500, 2400); // on the capillary inlet
    benchkit::run(1);

    const double cpuBefore = benchkit::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    benchkit::run(seconds);
    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = benchkit::cpuSeconds() - cpuBefore;

    std::printf("air-conditioning circuit, animation and thermometer running: %.1f s elapsed, %.0f ms of "
                "processor time (%.1f %% of one core)\n",
                elapsed, cpu * 1000, 100 * cpu / elapsed);
    std::printf("question waiting: %s; thermometer shows %s °C; high pressure %s\n",
                basics::etat().QuestionEnCours ? "yes" : "no", qPrintable(clim.LaTerElec.Caption()),
                qPrintable(clim.LaHP.Caption()));
    std::fflush(stdout);
    forms::End();
    return 0;
}
