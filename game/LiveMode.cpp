#include "game/LiveMode.h"

LiveMode::LiveMode(const char* name) : State(name) {}
