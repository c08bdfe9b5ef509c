#pragma once

#include "support/GameProcess.h"

// Clicks a started game through its title and instructions, as a player does, and waits
// for the live screen's first frame (its chalkboard). False when a screen does not show
// within `timeout` each; a program that plays the game without being a test (the soak,
// the screenshots) says where on its own.
bool enterLiveScreen(GameProcess& game, GameProcess::Millis timeout = GameProcess::kPatience);
