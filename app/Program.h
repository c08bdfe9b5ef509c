#pragma once

// The program's screens and view: static objects, all defined in StaticObjects.cpp,
// whose order of definitions is the order they are built before main; they are
// destroyed in reverse. Here, and only here, the screens are wired to each other.

#include "app/RecordFile.h"
#include "game/LiveMode.h"
#include "shell/EndState.h"
#include "shell/PlayerSettings.h"
#include "shell/StartState.h"
#include "shell/View.h"

extern PlayerSettings keptSettings;
extern RecordFile recordFile;
extern View view;
extern LiveMode liveMode;
extern StartState startState;
extern EndState endState;
