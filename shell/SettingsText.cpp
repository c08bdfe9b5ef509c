/*
 * Turns the settings record into keyed text and back. Reading starts from a default record, sets
 * the switches directly, but gathers the place's four numbers apart and copies them in only when
 * all were good.
 */
#include "shell/SettingsText.h"

#include "shell/KeyValueText.h"
#include "shell/WindowSizing.h"

namespace {

// The largest window side taken, in pixels: beyond any screen, below any overflow.
constexpr long kLargestSide = 32768;
// How far off the desktop's origin a corner may be, in pixels: monitors left of or above
// the primary one give negative places.
constexpr long kFarthestPlace = 65536;

}  // namespace

Settings settingsFromText(const std::string& text, bool* damaged) {
    const KeyValueLines lines = readKeyValues(text);
    *damaged = lines.damaged;
    Settings settings;
    long place[4] = {0, 0, 0, 0};
    bool placeRead[4] = {false, false, false, false};
    const char* const placeKeys[4] = {"x", "y", "width", "height"};
    for (const auto& [key, value] : lines.entries) {
        bool good = true;
        if (key == "sound")
            good = readSwitch(value, &settings.sound);
        else if (key == "fullscreen")
            good = readSwitch(value, &settings.fullscreen);
        // k picks the place's key and its bounds: 0 and 1 are x and y, between -65536 and 65536; 2
        // and 3 are width and height, between the smallest window's side and 32768. A key that
        // matches nothing leaves good true, so it doesn't count as damage.
        for (int k = 0; k < 4; ++k)
            if (key == placeKeys[k]) {
                const long least = k == 2   ? kSmallestWindow.width
                                   : k == 3 ? kSmallestWindow.height
                                            : -kFarthestPlace;
                good = readNumber(value, least, k >= 2 ? kLargestSide : kFarthestPlace, &place[k]);
                // Should entries hold a key twice, the later one decides: a good x and then a bad
                // one drops the place.
                placeRead[k] = good;
            }
        if (!good) *damaged = true;
    }
    // With x, y and width read but no height, placed stays false and the record keeps its zeros; a
    // key that is merely absent doesn't set damaged.
    settings.placed = placeRead[0] && placeRead[1] && placeRead[2] && placeRead[3];
    if (settings.placed) {
        settings.x = static_cast<int>(place[0]);
        settings.y = static_cast<int>(place[1]);
        settings.width = static_cast<int>(place[2]);
        settings.height = static_cast<int>(place[3]);
    }
    return settings;
}

std::string settingsText(const Settings& settings) {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"sound", settings.sound ? "on" : "off"},
        {"fullscreen", settings.fullscreen ? "on" : "off"}};
    // Left out when not placed, so that reading the text back gives placed false again.
    if (settings.placed) {
        entries.emplace_back("width", std::to_string(settings.width));
        entries.emplace_back("height", std::to_string(settings.height));
        entries.emplace_back("x", std::to_string(settings.x));
        entries.emplace_back("y", std::to_string(settings.y));
    }
    return keyValueText("Tattlewick's settings", entries);
}
