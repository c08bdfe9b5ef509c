/*
 * Ends the process through std::exit, so static destructors still run.
 */
#include "platform/Quit.h"

#include <cstdlib>

void quitGame(int status) { std::exit(status); }
