#pragma once

// The program's static objects. They are all defined in StaticObjects.cpp, whose order of
// definitions is the order they are built before main; they are destroyed in reverse.

#include "game/LiveMode.h"
#include "media/TextureCache.h"
#include "shell/EndState.h"
#include "shell/StartState.h"
#include "shell/View.h"

extern View view;
extern LiveMode liveMode;
extern StartState startState;
extern EndState endState;
extern TextureCache textureCache;
