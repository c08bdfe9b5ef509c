#pragma once

struct Mix_Chunk;

// One slot of the SoundBank: a sample, the name it is played by and how it plays.
struct SoundSlot {
    // Owned by the bank; null where the slot is empty or its file failed to load.
    Mix_Chunk* sample = nullptr;
    // The caller's text, not copied; "" for a slot never filled, null before init.
    const char* name = nullptr;
    bool loop = false;
    // The mixing channel of the slot's latest play; SoundBank::kNoChannel from init until then.
    int channel = 0;
};
