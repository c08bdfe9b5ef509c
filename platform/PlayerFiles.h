#pragma once

#include <string>

// Where the game keeps what the player chose and earned between runs. One file per
// platform gives it:
//  - Linux: the settings in $XDG_CONFIG_HOME/tattlewick/settings.ini (~/.config when the
//    variable is unset, empty or not an absolute path, as freedesktop's base directory
//    rules have it), the record in $XDG_STATE_HOME/tattlewick/record.ini
//    (~/.local/state likewise);
//  - Windows: both in the roaming application data folder, %APPDATA%\Tattlewick\;
//  - a browser: the page's localStorage, under names of the game's own.
// The place is handed to platform/KeptText.h, which reads and writes it whole.

enum class PlayerFile { Settings, Record };

// Where `file` is kept: a file's path in UTF-8 on a desktop, a localStorage name in a
// browser. False, with `place` untouched, where the system names no such folder (no home
// folder on Linux, no application data folder on Windows).
bool playerFilePlace(PlayerFile file, std::string* place);
