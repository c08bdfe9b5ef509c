// Every static object of the program that has an order is defined here, in one file,
// because only within one file does C++ fix the order of construction: the view
// defaults, the game screen (whose sound bank starts the sound device), then the start
// and end screens, which both lead to the game. At exit they are destroyed in reverse,
// the game screen last, which closes the sound device.
//
// The media globals (the texture cache and the game's font) belong to media/ and are
// defined there; neither does anything when built or destroyed that these objects see.
#include "app/Program.h"

View view;
LiveMode liveMode("live");
StartState startState("start", &liveMode);
EndState endState("end", &liveMode);
