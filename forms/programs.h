#pragma once
// The programs of the program folder that run once from it: each run of such a program holds a lock
// in the folder for as long as it lasts, so that a second run is refused whoever starts it (the
// launcher, a launcher started again, or a user by hand). Two runs of one module would write over
// each other's result. The lock is the system's: a run that ended, however it ended (SIGKILL, a
// power cut), holds none.
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace forms {

// Whether a run of the program that `command` names (spelt any way App::StartProgram accepts) holds
// its lock in the program folder. In a test session a program that app().StartProgram started also
// runs, until the test ends it.
bool ProgramRunning(const QString& command);

// The program that a command line names, as the user knows it: "VESTRAMO" for
// "C:\KORMILAN\Vestramo.exe" (its folder, case and ".exe" left out).
QString ProgramName(const QString& command);
// What is told when a program that runs once is asked for while it runs: "VESTRAMO est déjà ouvert.".
QString AlreadyOpen(const QString& command);

// The lock of this run, released when it goes (or with the process).
class RunLock {
  public:
    explicit RunLock(std::unique_ptr<QLockFile> file);
    RunLock(RunLock&&) noexcept;
    RunLock& operator=(RunLock&&) noexcept;
    ~RunLock();

  private:
    std::unique_ptr<QLockFile> file_; // null where no lock could be placed
};

// Takes the lock of the program `program` ("VESTRAMO") in the program folder, or, where the folder
// cannot be written, in a folder of the temporary folder named after it. Nothing when another run
// holds it: the user has then been told AlreadyOpen, and the program ends without touching any
// record. A lock that cannot be placed at all lets the program run (a read-only folder still
// starts).
std::optional<RunLock> RunOnce(const QString& program);

namespace testing {
// A program that app().StartProgram started ends (file: as the "started" channel names it).
void exitProgram(const QString& file);
} // namespace testing

} // namespace forms
