#pragma once
// The programs of the program folder that run once from it: each run of such a program holds a lock
// for the program folder for as long as it lasts, so that a second run is refused whoever starts it
// (the launcher, a launcher started again, or a user by hand). Two runs of one module would write
// over each other's result. The lock is the system's: a run that ended, however it ended (SIGKILL, a
// power cut), holds none, and every end of the program gives it back with its file.
#include <QString>
#include <memory>
#include <optional>

namespace forms {

// Whether a run of the program that `command` names (spelt any way App::StartProgram accepts) holds
// its lock for the program folder. In a test session a program that app().StartProgram started also
// runs, until the test ends it.
bool ProgramRunning(const QString& command);

// The program that a command line names, as the user knows it: "VESTRAMO" for
// "C:\KORMILAN\Vestramo.exe" (its folder, case and ".exe" left out).
QString ProgramName(const QString& command);
// What is told when a program that runs once is asked for while it runs: "VESTRAMO est déjà ouvert.",
// or, where a run on another computer of a shared program folder holds the lock, "VESTRAMO est déjà
// ouvert sur l'ordinateur POSTE2." with that computer's name.
QString AlreadyOpen(const QString& command);
// Tells the user that the program runs already (AlreadyOpen, in a box) and brings the running copy's
// window to the front, so that it is not left hidden behind another window.
void RefuseAlreadyOpen(const QString& command);

// The lock of this run, given back when it goes, or at the program's end whichever way it ends.
class RunLock {
  public:
    struct State;
    explicit RunLock(std::unique_ptr<State> state);
    RunLock(RunLock&&) noexcept;
    RunLock& operator=(RunLock&&) noexcept;
    ~RunLock();

  private:
    std::unique_ptr<State> state_;
};

// Takes the lock of the program `program` ("VESTRAMO") in the program folder, or, where no file can
// be written there (a read-only folder, a full disk), in a folder of the temporary folder named after
// it. Nothing when another run holds it: the user has then been told (RefuseAlreadyOpen), and the
// program ends without touching any record. Where no lock can be placed at all, the user is told
// that the program runs without its protection against a second copy, and it runs.
std::optional<RunLock> RunOnce(const QString& program);

namespace testing {
// A program that app().StartProgram started ends (file: as the "started" channel names it).
void exitProgram(const QString& file);
} // namespace testing

} // namespace forms
