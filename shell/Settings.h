#pragma once

// What the player chose, kept from one run to the next (shell/PlayerSettings.h): a plain
// record, its defaults a first start's.
struct Settings {
    bool sound = true;
    bool fullscreen = false;
    // The window's place when it was last neither fullscreen nor maximised: its top left
    // corner on the desktop and its size, in pixels. Only where `placed`.
    bool placed = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

inline bool operator==(const Settings& a, const Settings& b) {
    return a.sound == b.sound && a.fullscreen == b.fullscreen && a.placed == b.placed &&
           (!a.placed || (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height));
}
inline bool operator!=(const Settings& a, const Settings& b) { return !(a == b); }
