// The installation module's memory while its installation runs untouched for an hour of virtual time
// (the control lamp redrawn ten times a second): every ten minutes, the heap in use, the items kept in
// the installation picture's record of what was drawn, and the drawings made on it.
// The heap counts the blocks in use, those the allocator maps on their own (large arrays) included.
// Usage: lamp_bench PROGRAM_FOLDER [MINUTES]   (QT_QPA_PLATFORM=offscreen, or under a display)
#include "bench/benchkit.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [MINUTES]\n", argv[0]);
        return 2;
    }
    const int minutes = argc == 3 ? std::atoi(argv[2]) : 60;
    QApplication application(argc, argv);
    QTemporaryDir copy;
    benchkit::copyFolder(QString::fromLocal8Bit(argv[1]), copy.path(), false);
    forms::testing::Session session;
    session.setTimeLimit(minutes * 60.0 + 600);
    forms::app().setPath(copy.path());
    forms::app().setTitle(QStringLiteral("VESTRAMO"));
    common::setProgramFolder(copy.path());
    installation::reinitialiserEtat();

    auto& main = forms::form<installation::Vestramo>();
    forms::setMainForm(&main);
    const double start = 60; // once the window is up and its first pause over
    std::size_t heapAtStart = 0;
    std::printf("%8s %12s %12s %8s %10s\n", "minutes", "heap (kB)", "growth (kB)", "items", "drawings");
    for (int m = 0; m <= minutes; m += 10)
        forms::testing::at(start + m * 60, [&, m] {
            const struct mallinfo2 m2 = mallinfo2();
            const std::size_t heap = m2.uordblks + m2.hblkhd; // small blocks and mapped ones
            if (m == 0) heapAtStart = heap;
            std::printf("%8d %12.0f %12.1f %8zu %10zu\n", m, heap / 1024.0,
                        (double(heap) - double(heapAtStart)) / 1024.0, main.Picture1.items().size(),
                        main.Picture1.drawings());
            std::fflush(stdout);
            if (m + 10 > minutes) forms::testing::closeBox(main);
        });
    main.Show();
    return 0;
}
