#include "shell/GameDataCheck.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "media/Report.h"

GameDataCheck::GameDataCheck() {
    std::error_code error;
    for (const char* path : {"comic.ttf", "img", "sounds"})
        if (std::filesystem::exists(path, error)) return;
    const std::string here = std::filesystem::current_path(error).string();
    report("No game data (comic.ttf, img/, sounds/) in ", here.empty() ? "." : here.c_str(),
           ": start Tattlewick with \"make run\" in its source folder, or with the installed"
           " \"tattlewick\" command");
}
