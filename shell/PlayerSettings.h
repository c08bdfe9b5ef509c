#pragma once

#include "shell/KeptFile.h"
#include "shell/Settings.h"

// The player's settings for the whole run: read once at start, written whenever one
// changes and when the game ends, to the settings file (platform/PlayerFiles.h). The
// window's size and place change many times while a border is dragged: they are written
// once the window has held still for kSettleSeconds.
class PlayerSettings {
public:
    // Seconds of frame time a changed window must hold still before it is written.
    static constexpr float kSettleSeconds = 0.5f;

    PlayerSettings();
    // Writes what changed since the last write; nothing when load never ran.
    ~PlayerSettings();
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    // Reads the settings file; main calls it before the window is made. Until then the
    // settings are a first start's and nothing is written.
    void load();
    const Settings& settings() const { return now; }

    // The player turned the sound on or off: written now.
    void soundChanged(bool on);
    // The window was resized, moved, or went fullscreen or back: read from the window now
    // (platform/WindowSettings.h), written once it settles.
    void windowChanged();
    // Counts the settling down by the tick's frame time, and writes when it is over.
    void idle();
    // Writes the settings now, if they are not what the file holds.
    void write();

private:
    KeptFile file;
    Settings now;
    bool loaded = false;
    // Seconds until a changed window is written; 0 when nothing waits.
    float settleLeft = 0;
};

// The game's settings; null (nothing kept) until main sets it. Not owned: a static object
// of app/StaticObjects.cpp.
extern PlayerSettings* playerSettings;
