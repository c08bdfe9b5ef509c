#pragma once

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// One slot of the SoundBank: a sound, the name it is played by and how it plays.
// A one-shot is a sample decoded whole; a loop is streamed from its file as it plays.
struct SoundSlot {
    // Owned by the bank; null where the slot is empty, holds a loop, or its file failed
    // to load.
    Mix_Chunk* sample = nullptr;
    // A loop's stream, owned by the bank; null for one-shots and where the file failed.
    Mix_Music* music = nullptr;
    // The caller's text, not copied; "" for a slot never filled, null before init.
    const char* name = nullptr;
    bool loop = false;
    // The mixing channel of the slot's latest play; SoundBank::kNoChannel from init until
    // then, and for a loop, which plays on the mixer's one music stream instead.
    int channel = 0;
};
