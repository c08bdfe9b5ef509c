#pragma once

#include "media/SoundSlot.h"

// The game's sounds: up to 32 files, each under a name, played by name. One-shots are
// decoded whole and play on any free mixing channel; a loop is streamed from its file
// on the mixer's music stream, so that a long piece of music costs neither the time to
// decode it at start nor the memory to hold it. Only one loop sounds at a time: playing
// a loop replaces the one playing. Built on SDL2_mixer. Lives inside a static object
// built before main, so it needs nothing else constructed: every field has a constant
// initial value, and nothing happens until init.
class SoundBank {
public:
    static constexpr int kSlotCount = 32;
    // Mixing rate of the audio device, in Hz.
    static constexpr int kMixRate = 44100;
    // A slot's channel before its first play, or after a play that found no free channel.
    static constexpr int kNoChannel = -1;

    // Opens the audio device and empties the slots. Where no device opens, falls back to
    // SDL's silent driver and says once that sound is off; the bank then works as usual.
    void init();
    // Open a loop's file for streaming, or decode a one-shot whole, into the next slot.
    // name must outlive the bank (a string literal): it is kept, not copied. Beyond
    // kSlotCount loads, refuses and says so.
    void loadLoop(const char* path, const char* name);
    void loadSound(const char* path, const char* name);
    // Plays the first loaded sound of that name (exact, case-sensitive): a one-shot on a
    // free channel, a loop from its start on the music stream, repeating until stopped.
    void play(const char* name);
    // Stops each slot's latest channel, if that channel still holds the slot's sample,
    // and the loop playing.
    void stopAll();
    // Stops everything, frees the samples and streams and shuts the sound library down.
    void close();

    // Whether a sound device of the player's opened: false before init, after close, and
    // where init fell back to the silent driver.
    bool hasSound() const { return deviceOpen && !silent; }
    // Turns every sound, the loop and the one-shots, down to nothing or back up. What
    // plays goes on playing, unheard; the setting holds across stopAll and later plays
    // until it is changed again.
    void setMuted(bool mute);
    bool muted() const { return mute; }

    // The mixer is one for the whole program, whichever bank plays on it: these act on
    // every sound it plays, and do nothing while no device is open.
    // Holds every sound, the loop and the one-shots, where it is, or lets them all go on
    // from there.
    static void pauseAll(bool paused);
    // Stops every sound for good, as stopAll does the bank's own.
    static void haltAll();

    // Sound, name, loop flag and latest channel of each slot; init empties them all.
    SoundSlot slots[kSlotCount] = {};
    // Slots filled; the next load goes to slot count.
    int count = 0;

private:
    void load(const char* path, const char* name, bool loop);
    // False until init opens a device (the real one or the silent one), and after close.
    bool deviceOpen = false;
    // Whether the device open is SDL's silent one, for want of a real one.
    bool silent = false;
    bool mute = false;
};
