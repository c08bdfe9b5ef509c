#include "shell/GameDataCheck.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "media/Report.h"
#include "platform/Platform.h"

GameDataCheck::GameDataCheck() {
    std::error_code error;
    for (const char* path : {"comic.ttf", "img", "sounds"})
        if (std::filesystem::exists(path, error)) return;
    // UTF-8 whatever the folder's name: a narrow string of a name outside the system's
    // code page would throw.
    const std::string here = std::filesystem::current_path(error).u8string();
    const std::string hint = std::string(": ") + kStartHint;
    report("No game data (comic.ttf, img/, sounds/) in ", here.empty() ? "." : here.c_str(),
           hint.c_str());
}
