#include "forms/programstart.h"

#include <dlfcn.h>
#include <locale.h>
#include <system_error>

namespace forms {

namespace {

// The font library Qt's font database uses, already loaded with Qt's GUI library; a Qt built
// without it has nothing to read ahead.
void readFontConfiguration() {
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"))) {
        // The configuration's numbers are read under the C locale of this thread alone: the main
        // thread sets the program's locale meanwhile, and the reading must not see it change.
        const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        const locale_t previous = c ? uselocale(c) : nullptr;
        init(); // the library keeps it: Qt's own first call then finds it there
        if (c) {
            uselocale(previous);
            freelocale(c);
        }
    }
    dlclose(library);
}

} // namespace

ProgramStart::ProgramStart() {
    try {
        fonts_ = std::thread(readFontConfiguration);
    } catch (const std::system_error&) {
        // No thread to spare: the first window reads the configuration itself, as without this.
    }
}

ProgramStart::~ProgramStart() {
    applicationReady();
}

void ProgramStart::applicationReady() {
    if (fonts_.joinable()) fonts_.join();
}

} // namespace forms
