#pragma once

#include "media/SoundBank.h"
#include "shell/State.h"

// The game screen. For now it owns the game's sounds and plays the background loop
// while it is the current screen; the rest of the round comes later.
class LiveMode : public State {
public:
    // Built before main: opens the sound device and loads the three sounds, whose paths
    // are relative to the working directory (data/ when the game runs).
    explicit LiveMode(const char* name);
    // Runs at exit, after main: shuts the sound device down.
    ~LiveMode() override;

    bool enter(State* previous) override;
    bool leave(State* next) override;

    // The target of the animations' sound cues: "slide" and "laugh".
    void playSound(const char* name);

    SoundBank soundBank;
};
