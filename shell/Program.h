#pragma once

// The program's static objects, built before main in the order of their declarations
// here (they are all defined in one file, StaticObjects.cpp) and destroyed in reverse.

#include "game/LiveMode.h"
#include "media/TextureCache.h"
#include "shell/EndState.h"
#include "shell/StartState.h"
#include "shell/View.h"

class Font;

extern View view;
extern LiveMode liveMode;
extern StartState startState;
extern EndState endState;
extern TextureCache textureCache;

// Made by main once the window exists and kept for the whole run; never deleted.
extern Font* defaultFont;
