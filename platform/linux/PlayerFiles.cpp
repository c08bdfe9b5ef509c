#include "platform/PlayerFiles.h"

#include <cstdlib>

namespace {

// $`variable` when it names an absolute path; else `fallback` under the home folder.
// freedesktop's base directory rules count a relative path as invalid, to be ignored.
bool baseFolder(const char* variable, const char* fallback, std::string* folder) {
    const char* set = std::getenv(variable);
    if (set && set[0] == '/') {
        *folder = set;
        return true;
    }
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return false;
    *folder = std::string(home) + "/" + fallback;
    return true;
}

}  // namespace

bool playerFilePlace(PlayerFile file, std::string* place) {
    std::string folder;
    const bool settings = file == PlayerFile::Settings;
    if (!baseFolder(settings ? "XDG_CONFIG_HOME" : "XDG_STATE_HOME",
                    settings ? ".config" : ".local/state", &folder))
        return false;
    *place = folder + (settings ? "/tattlewick/settings.ini" : "/tattlewick/record.ini");
    return true;
}
