// Every static object of the program is defined here, in one file, because only within
// one file does C++ fix the order of construction: the view defaults, the game screen
// (whose sound bank starts the sound device), the start and end screens, then the
// texture cache. At exit they are destroyed in reverse, the game screen last.
#include "shell/Program.h"

#include "media/Font.h"

View view;
LiveMode liveMode("live");
StartState startState("start");
EndState endState("end");
TextureCache textureCache;

Font* defaultFont = nullptr;
