#pragma once
// The module of occasional services (forms/plugins/services.cpp): sounds and printing, with the
// multimedia and print libraries they need, loaded on first use from the program folder. Layer use.
#include <QString>
#include <QStringList>
#include <optional>

class QPagedPaintDevice;

namespace forms {
struct MsgBoxRecord;
}

namespace forms::detail {

// What a test session puts in the place of the program's effects (the test drivers,
// forms/testing.cpp, a library that only the tests link): what the services did goes into named
// channels instead of happening, message boxes are answered as scripted, random draws may be
// fixed, and failures go to the test. None is installed in a program.
class TestHooks {
  public:
    virtual ~TestHooks() = default;
    virtual void record(const QString& channel, const QString& what) = 0;
    virtual QStringList recorded(const QString& channel) const = 0;
    virtual int msgBox(MsgBoxRecord& box) = 0;
    // Every scripted box still up gives up its wait now, as a real box does when the session ends.
    virtual void answerOpenMessageBoxes() = 0;
    virtual std::optional<double> fixedRandom() = 0;
    virtual void fail(const QString& message) = 0;
    // Whether no file can be written in `folder` (a run lock's place), as on a full disk.
    virtual bool lockWriteFails(const QString& folder) const = 0;
};
// The hooks of the running test session, or null.
TestHooks* testHooks();
void setTestHooks(TestHooks* hooks);
// A wait, timer or scheduled action about to run on the real clock (what names it): told to the guard
// that the test drivers set, inside a test session or outside one, so that no test lets real time in.
using RealTimeGuard = void (*)(const char* what);
void setRealTimeGuard(RealTimeGuard guard);
void realTimeStarted(const char* what);
// A fault of the program's use of the layer: to the test session, or on the error output.
void reportFailure(const QString& message);

// Loads the module on another thread; a use meanwhile waits for the load.
void loadServicesAhead();
// Whether the module is loaded (loading it if it is not); false when it cannot be found.
bool servicesAvailable();
// Plays a wave file; false when the module is missing.
bool playSoundFile(const QString& file);
// Whether the system has a default printer (false when the module is missing).
bool hasPrinter();
// A printer to paint on (a PDF file when pdfFile is not empty), or null: *noPrinter tells whether
// the system has none (else the module is missing). Closed by closePrinter.
QPagedPaintDevice* openPrinter(const QString& docName, const QString& pdfFile, bool* noPrinter);
void closePrinter(QPagedPaintDevice* printer);

} // namespace forms::detail
