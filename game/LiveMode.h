#pragma once

#include "shell/State.h"

// The game screen. For now it only exists so the start screen has somewhere to go:
// it draws nothing but the cleared window.
class LiveMode : public State {
public:
    explicit LiveMode(const char* name);
};
