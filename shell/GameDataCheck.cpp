#include "shell/GameDataCheck.h"

#include <unistd.h>

#include <sys/stat.h>
#include <initializer_list>
#include <string>

#include "media/Report.h"

namespace {

bool exists(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0;
}

std::string workingDirectory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : ".";
}

}  // namespace

bool checkGameData() {
    for (const char* path : {"comic.ttf", "img", "sounds"})
        if (exists(path)) return true;
    report("No game data (comic.ttf, img/, sounds/) in ", workingDirectory().c_str(),
           ": start Tattlewick with \"make run\" in its source folder, or with the installed"
           " \"tattlewick\" command");
    return false;
}
