#pragma once
// A program's start. Before its first window can be shown, the window's text needs the font
// configuration, which the font library reads from some sixty small files on the first font asked
// for; nothing in the application object needs it. Started here on another core, first thing in
// main, it is read while the main thread connects to the display, and the window finds it ready:
//
//     int main(int argc, char** argv) {
//         forms::ProgramStart start;
//         QApplication application(argc, argv);
//         ...
//         start.applicationReady();
//
// It changes nothing of what is shown: the same configuration is read, only sooner.
#include <thread>

namespace forms {

class ProgramStart {
  public:
    ProgramStart();
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // Waits, if need be, for the font configuration: called once the application object exists,
    // before the first window is built, so that the window never reads it a second time.
    void applicationReady();

  private:
    std::thread fonts_;
};

} // namespace forms
