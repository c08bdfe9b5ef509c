/*
 * Holds the settings in memory and saves them at once for sound, after a countdown for the window.
 * load has to run first, since write and windowChanged do nothing until it has set loaded.
 */
#include "shell/PlayerSettings.h"

#include "platform/WindowSettings.h"
#include "shell/FrameTime.h"
#include "shell/SettingsText.h"

PlayerSettings* playerSettings = nullptr;

PlayerSettings::PlayerSettings() : file(PlayerFile::Settings, "settings") {}

PlayerSettings::~PlayerSettings() { write(); }

void PlayerSettings::load() {
    loaded = true;
    bool damaged = false;
    now = settingsFromText(file.read(), &damaged);
    if (damaged) file.reportDamaged();
}

void PlayerSettings::soundChanged(bool on) {
    now.sound = on;
    write();
}

void PlayerSettings::windowChanged() {
    if (!loaded) return;
    readWindowSettings(&now);
    // Each further change restarts the countdown, so a steady drag is written only after it stops.
    settleLeft = kSettleSeconds;
}

void PlayerSettings::idle() {
    if (settleLeft <= 0) return;
    settleLeft -= frameDelta * static_cast<float>(frameSteps);
    if (settleLeft > 0) return;
    write();
}

void PlayerSettings::write() {
    if (!loaded) return;
    // A write carries the whole record, a waiting window change included, so the countdown ends
    // here.
    settleLeft = 0;
    file.write(settingsText(now));
}
