/*
 * Finds the make program by walking PATH, and builds the arguments that run the game from the
 * existing build folder, reading its warning setting back from CMake's cache.
 */
#include "support/MakeRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string makeProgram() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((folder + "/make").c_str(), X_OK) == 0) return folder + "/make";
    return "/usr/bin/make";
}

std::vector<std::string> makeRunArguments() {
    // Stays OFF when the cache can't be opened or has no such entry.
    std::string werror = "OFF";
    const std::string setting = "TATTLEWICK_WERROR:BOOL=";
    std::ifstream cache(std::string(TATTLEWICK_BUILD_DIR) + "/CMakeCache.txt");
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(setting, 0) == 0) werror = line.substr(setting.size());
    return {"-s",
            "-C",
            std::string(TATTLEWICK_DATA_DIR) + "/..",
            "run",
            std::string("BUILD=") + TATTLEWICK_BUILD_DIR,
            "WERROR=" + werror};
}
