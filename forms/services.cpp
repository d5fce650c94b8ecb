/*
 * Loads an external library of sound and printing functions once, from the first folder where it
 * loads with all four entry points, and forwards requests to it. With none loaded, each request
 * reports failure or returns null. loadServicesAhead starts the load on a worker thread, and
 * std::call_once makes any other caller wait for that single load. Test hooks and a real-time
 * guard are process-wide pointers that failure reports and real-time starts consult.
 */
#include "forms/detail/services.h"
#include "forms/app.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>
#include <mutex>
#include <thread>

namespace forms::detail {

namespace {
TestHooks* hooks = nullptr;
RealTimeGuard realTimeGuard = nullptr;
} // namespace

void setRealTimeGuard(RealTimeGuard guard) {
    realTimeGuard = guard;
}
// This does nothing until a guard is set.
void realTimeStarted(const char* what) {
    if (realTimeGuard) realTimeGuard(what);
}

TestHooks* testHooks() {
    return hooks;
}
void setTestHooks(TestHooks* h) {
    hooks = h;
}
// Without test hooks, failures go to standard error.
void reportFailure(const QString& message) {
    if (hooks)
        hooks->fail(message);
    else
        std::fprintf(stderr, "forms: %s\n", qPrintable(message));
}

namespace {
struct Services {
    void (*play)(const QString*) = nullptr;
    QPagedPaintDevice* (*open)(const QString*, const QString*, bool*) = nullptr;
    void (*close)(QPagedPaintDevice*) = nullptr;
    bool (*hasPrinter)() = nullptr;
};

// A folder whose library fails to load, or lacks any of the four functions, is passed over; when
// none qualifies the result is all null.
Services loadServices(const QStringList& folders) {
    for (const QString& folder : folders) {
        QLibrary lib(QDir(folder).filePath(QStringLiteral("formsservices")));
        if (!lib.load()) continue;
        Services s;
        s.play = reinterpret_cast<decltype(s.play)>(lib.resolve("formsPlaySound"));
        s.open = reinterpret_cast<decltype(s.open)>(lib.resolve("formsOpenPrinter"));
        s.close = reinterpret_cast<decltype(s.close)>(lib.resolve("formsClosePrinter"));
        s.hasPrinter = reinterpret_cast<decltype(s.hasPrinter)>(lib.resolve("formsHasPrinter"));
        if (s.play && s.open && s.close && s.hasPrinter) return s;
    }
    std::fprintf(stderr, "forms: the services module (sounds, printing) cannot be loaded\n");
    return {};
}

// Where the module is looked for: beside the executable, as installed; else in the program folder
// (tests run from elsewhere).
QStringList servicesFolders() {
    // The executable's folder comes first, so a copy there wins over the program folder.
    QStringList folders{QCoreApplication::applicationDirPath(), app().Path()};
#ifdef FORMS_BUILD_PROGRAM_DIR
    folders << QStringLiteral(FORMS_BUILD_PROGRAM_DIR); // a test run from the build tree
#endif
    return folders;
}

// Loaded once, on whichever thread asks first: another one waits for it.
struct Loading {
    std::once_flag once;
    Services services;
    std::thread worker;
    template <class Folders> void load(const Folders& folders) {
        // A caller that arrives during the load blocks until it ends, so the library is never
        // loaded twice.
        std::call_once(once, [&] { services = loadServices(folders()); });
    }
    void join() {
        if (worker.joinable()) worker.join();
    }
    // The thread is joined, since destroying a joinable std::thread ends the program.
    ~Loading() { join(); }
};

Loading& loading() {
    static Loading l;
    return l;
}

// Before the application object goes, so that no loading outlives it.
void joinLoading() {
    loading().join();
}

const Services& services() {
    Loading& l = loading();
    l.load(servicesFolders);
    return l.services;
}
} // namespace

void loadServicesAhead() {
    Loading& l = loading();
    // A second call finds the worker and starts nothing.
    if (l.worker.joinable()) return;
    qAddPostRoutine(joinLoading);
    // The folders are read here: the application's paths belong to this thread.
    l.worker = std::thread([&l, folders = servicesFolders()] { l.load([&] { return folders; }); });
}

bool servicesAvailable() {
    // play stands for all four, because loadServices returns either all of them or none.
    return services().play != nullptr;
}

bool playSoundFile(const QString& file) {
    if (!servicesAvailable()) return false;
    services().play(&file);
    return true;
}

bool hasPrinter() {
    return servicesAvailable() && services().hasPrinter();
}

QPagedPaintDevice* openPrinter(const QString& docName, const QString& pdfFile, bool* noPrinter) {
    *noPrinter = false;
    if (!servicesAvailable()) return nullptr;
    return services().open(&docName, &pdfFile, noPrinter);
}

void closePrinter(QPagedPaintDevice* printer) {
    if (printer && servicesAvailable()) services().close(printer);
}

} // namespace forms::detail
