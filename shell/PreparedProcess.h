#pragma once

// The process as its platform needs it (platform/Platform.h's prepareProcess): the program
// builds one as a static object right after the signal exit, so that the working
// directory, the output lines and the exit handlers are in place before any static
// object looks for the game's data or loads it.
class PreparedProcess {
public:
    PreparedProcess();
};
