#pragma once

#include <string>
#include <vector>

// `make run` in the source tree, as a player starts the game, on the build folder these
// tests were built in (with its WERROR, so make finds the game up to date and only starts
// it). For GameProcess: start(folder, makeProgram()) with `arguments` = makeRunArguments().
// It must be ended through the game (Esc): make is the process started, and killing it
// would leave the game behind.

// Where `make` is on PATH; /usr/bin/make when it is nowhere there.
std::string makeProgram();
std::vector<std::string> makeRunArguments();
