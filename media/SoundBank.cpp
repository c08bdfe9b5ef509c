#include "media/SoundBank.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <string>

#include "media/Report.h"

namespace {

// Samples per mixing buffer, about 23 ms at 44100 Hz: short enough that a sound starts
// with its animation.
constexpr int kBufferFrames = 1024;

// The mixer's channels exist only while its device is open; calling into them after
// anyone closed it would touch freed memory.
bool mixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SoundBank::kMixRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

void SoundBank::init() {
    // Starting SDL's audio also starts its event queue, which by default takes SIGINT and
    // SIGTERM and turns them into quit events that only an SDL event loop reads. The game
    // has no such loop; the signals are the shell's to handle.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Mix_Init(MIX_INIT_MP3);
    silent = false;
    deviceOpen = openDevice();
    if (!deviceOpen) {
        // No sound card (or none we may use): mix into SDL's silent driver instead, so the
        // game loads and plays exactly as with sound. Overrides SDL_AUDIODRIVER.
        const std::string reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        deviceOpen = openDevice();
        silent = deviceOpen;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        report("Sound is off: no audio device could be opened (", reason.c_str(), ")");
    }
    if (deviceOpen) Mix_AllocateChannels(kSlotCount);
    // Channels are made at full volume: a bank muted before its device opened stays so.
    setMuted(mute);
    for (int i = 0; i < kSlotCount; ++i) {
        slots[i].sample = nullptr;
        slots[i].music = nullptr;
        slots[i].name = "";
        slots[i].loop = false;
        slots[i].channel = kNoChannel;
    }
    count = 0;
}

void SoundBank::loadLoop(const char* path, const char* name) { load(path, name, true); }

void SoundBank::loadSound(const char* path, const char* name) { load(path, name, false); }

void SoundBank::load(const char* path, const char* name, bool loop) {
    if (count >= kSlotCount) {
        const std::string taken = " (all " + std::to_string(kSlotCount) + " are taken)";
        report("ERROR: No free sound slot for ", name, taken.c_str());
        return;
    }
    // A file that fails to load still takes its slot, with no sound: playing its name
    // then reports the missing sample.
    Mix_Chunk* sample = deviceOpen && !loop ? Mix_LoadWAV(path) : nullptr;
    // A loop's decoder is chosen by the file's first bytes, as a sample's is, not by its
    // name: a WAV called .mp3 still plays, and garbage is refused without a decoder
    // complaining on standard error.
    Mix_Music* music = nullptr;
    if (deviceOpen && loop) {
        if (SDL_RWops* file = SDL_RWFromFile(path, "rb")) music = Mix_LoadMUS_RW(file, 1);
    }
    slots[count].sample = sample;
    slots[count].music = music;
    slots[count].name = name;
    slots[count].loop = loop;
    slots[count].channel = kNoChannel;
    ++count;
    if (!sample && !music)
        report("Couldn't load sound ", path);
    else
        report(loop ? "Loaded loop " : "Loaded Sound ", name);
}

void SoundBank::play(const char* name) {
    for (int i = 0; i < kSlotCount; ++i) {
        // Names are null only before init.
        if (!slots[i].name || std::strcmp(slots[i].name, name) != 0) continue;
        if (slots[i].music) {
            if (mixerOpen()) Mix_PlayMusic(slots[i].music, -1);
            return;
        }
        if (slots[i].sample) {
            if (!mixerOpen()) return;
            slots[i].channel = Mix_PlayChannel(-1, slots[i].sample, slots[i].loop ? -1 : 0);
            return;
        }
        report("ERROR: No sample associated with ", slots[i].name);
    }
    report("ERROR: Sample ", name, " not found");
}

void SoundBank::stopAll() {
    if (!mixerOpen()) return;
    // Nothing but the bank plays on the music stream.
    Mix_HaltMusic();
    for (int i = 0; i < kSlotCount; ++i) {
        const int channel = slots[i].channel;
        if (!slots[i].sample || channel < 0) continue;
        // SDL_mixer hands a finished channel to the next play: the remembered channel
        // may carry another slot's sound by now, which is not ours to cut.
        if (Mix_GetChunk(channel) == slots[i].sample) Mix_HaltChannel(channel);
    }
}

void SoundBank::setMuted(bool on) {
    mute = on;
    if (!mixerOpen()) return;
    const int volume = on ? 0 : MIX_MAX_VOLUME;
    // -1: every channel, those a later play takes included.
    Mix_Volume(-1, volume);
    Mix_VolumeMusic(volume);
}

void SoundBank::pauseAll(bool paused) {
    if (!mixerOpen()) return;
    // -1: every channel.
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SoundBank::haltAll() {
    if (!mixerOpen()) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

void SoundBank::close() {
    stopAll();
    // Earlier plays of a slot may still sound, on channels no slot remembers, from the
    // samples about to be freed.
    const int mixing = mixerOpen() ? Mix_AllocateChannels(-1) : 0;
    for (int channel = 0; channel < mixing; ++channel) {
        const Mix_Chunk* playing = Mix_GetChunk(channel);
        for (int i = 0; i < count; ++i)
            if (playing && playing == slots[i].sample) Mix_HaltChannel(channel);
    }
    for (int i = 0; i < count; ++i) {
        Mix_FreeChunk(slots[i].sample);
        slots[i].sample = nullptr;
        // Halted by stopAll above; freeing a stream that plays would wait for it to fade.
        if (slots[i].music) Mix_FreeMusic(slots[i].music);
        slots[i].music = nullptr;
    }
    if (deviceOpen) {
        if (mixerOpen()) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
        silent = false;
    }
    Mix_Quit();
}
