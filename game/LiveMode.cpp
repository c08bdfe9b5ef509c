#include "game/LiveMode.h"

LiveMode::LiveMode(const char* name) : State(name) {
    soundBank.init();
    soundBank.loadLoop("./sounds/bg.mp3", "bg");
    soundBank.loadSound("./sounds/slide.mp3", "slide");
    soundBank.loadSound("./sounds/laugh.mp3", "laugh");
}

LiveMode::~LiveMode() { soundBank.close(); }

bool LiveMode::enter(State*) {
    soundBank.play("bg");
    return true;
}

bool LiveMode::leave(State*) {
    soundBank.stopAll();
    return true;
}

void LiveMode::playSound(const char* name) { soundBank.play(name); }
