// Every static object of the program that has an order is defined here, in one file,
// because only within one file does C++ fix the order of construction: the signal exit
// (so that it is destroyed after all the others), the process as the platform prepares
// it (so that the working directory and the output are set before any look at the data),
// the check for the game's data (so
// that its hint comes before any failed load), the player's settings and record (which
// main reads; at exit the settings are written once more, after every screen has
// gone), the view defaults, the game screen (whose
// sound bank main has open once the first frame shows), then the start and end screens,
// which both lead to the game. At exit they are destroyed in reverse, the game screen
// last of the screens, which closes the sound device; then a game ended by a signal
// dies by it.
//
// The media globals (the texture cache and the game's font) belong to media/ and are
// defined there; neither does anything when built or destroyed that these objects see.
#include "app/Program.h"
#include "platform/SignalExit.h"
#include "shell/GameDataCheck.h"
#include "shell/PreparedProcess.h"

SignalExit signalExit;
PreparedProcess preparedProcess;
GameDataCheck gameDataCheck;
PlayerSettings keptSettings;
RecordFile recordFile;
View view;
LiveMode liveMode("live");
StartState startState("start", &liveMode);
EndState endState("end", &liveMode);
