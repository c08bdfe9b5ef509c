#include "platform/Platform.h"

// dlopen: alsa-lib is reached only if this system has it, never linked.
#include <dlfcn.h>

#include "platform/SignalExit.h"
#include "platform/desktop/FreeglutWindow.h"
#include "platform/linux/DesktopIdentity.h"
#include "platform/linux/ShiftTab.h"
#include "platform/linux/WindowSystemErrors.h"

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, alsa-lib writes lines of its own errors to standard error while
// SDL tries it, before the sound bank's one line says that sound is off. Silence it. The
// library stays loaded for the whole run: SDL opens the same copy, handler included.
void silenceAlsaErrors() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
}

}  // namespace

const char* const kStartHint =
    "start Tattlewick with \"make run\" in its source folder, or with the installed"
    " \"tattlewick\" command";

void prepareProcess() {
    SignalExit::catchSignals();
    silenceAlsaErrors();
}

void prepareWindow() {
    settleFreeglutWindow();
    nameWindowForDesktop();
    reportWindowSystemErrors();
    bindShiftTab();
}
