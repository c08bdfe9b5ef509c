/*
 * Turns settings into key=value text and back, and checks which lines of a worn or hand-edited
 * file still count. Each test hands text to settingsFromText and compares two results: the
 * Settings returned and the damaged flag set through the pointer. The first test feeds it the
 * output of settingsText, the second a table of small texts, the third text cut one byte past the
 * reader's bound.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/KeyValueText.h"
#include "shell/SettingsText.h"

namespace {

// The default arguments must equal the defaults in Settings: the case "the place" has no sound or
// fullscreen line, yet its result is compared with a value built here from four numbers alone.
Settings placedAt(int x, int y, int width, int height, bool sound = true, bool fullscreen = false) {
    Settings settings;
    settings.sound = sound;
    settings.fullscreen = fullscreen;
    settings.placed = true;
    settings.x = x;
    settings.y = y;
    settings.width = width;
    settings.height = height;
    return settings;
}

// Used only in failure messages. With placed false the size and position are left out, so a
// difference in those numbers alone would not show.
std::string describe(const Settings& s) {
    return std::string("sound ") + (s.sound ? "on" : "off") + ", fullscreen " +
           (s.fullscreen ? "on" : "off") +
           (s.placed ? ", " + std::to_string(s.width) + "x" + std::to_string(s.height) + " at " +
                           std::to_string(s.x) + "," + std::to_string(s.y)
                     : ", no place");
}

}  // namespace

// What is written is read back the same, place or no place.
TEST(SettingsTextTest, WhatIsWrittenReadsBackTheSame) {
    // The last value sits on the lower limit for height: 120 must come back undamaged here, while
    // 119 is refused in the table below.
    for (const Settings& settings :
         {Settings{}, placedAt(-1280, 24, 1024, 768, false, true), placedAt(0, 0, 160, 120)}) {
        // Starts true, so a reader that leaves the flag untouched on good text fails.
        bool damaged = true;
        EXPECT_EQ(settingsFromText(settingsText(settings), &damaged), settings)
            << describe(settings) << "\n"
            << settingsText(settings);
        EXPECT_FALSE(damaged);
    }
    // Round trips alone would accept any order or spelling, so this pins the exact bytes.
    EXPECT_EQ(settingsText(placedAt(10, 20, 800, 600, false)),
              "# Tattlewick's settings\nsound=off\nfullscreen=off\nwidth=800\nheight=600\nx=10\n"
              "y=20\n");
}

// Each key is read on its own: a bad one falls back to its default and says the file is
// damaged, the others stand; what a person may write by hand is taken.
TEST(SettingsTextTest, EachKeyFallsBackToItsDefaultAlone) {
    const Settings placed = placedAt(10, 20, 800, 600);
    Settings muted;
    muted.sound = false;
    Settings fullscreen;
    fullscreen.fullscreen = true;
    const std::string place = "width=800\nheight=600\nx=10\ny=20\n";
    struct Case {
        const char* what;
        std::string text;
        Settings expected;
        bool damaged;
    };
    // The four place keys stand or fall together: one bad number drops the place, while a
    // sound=off beside it still counts. A missing y also drops the place but is no damage, nor is
    // an unknown key.
    const Case cases[] = {
        {"a first start", "", Settings{}, false},
        {"blanks, comments, CRLF and no last newline",
         "# mine\r\n\r\n  sound = off \r\nfullscreen=on",
         [] {
             Settings s;
             s.sound = false;
             s.fullscreen = true;
             return s;
         }(),
         false},
        {"unknown keys are skipped", "volume=11\nsound=off\ntheme=dark\n", muted, false},
        {"the last of a key twice wins", "sound=on\nsound=off\n", muted, false},
        {"a bad switch alone falls back", "sound=maybe\nfullscreen=on\n", fullscreen, true},
        {"an empty value", "sound=\nfullscreen=on\n", fullscreen, true},
        {"the place", place, placed, false},
        {"a + sign", "width=+800\nheight=600\nx=+10\ny=20\n", placed, false},
        {"a place without y is none", "width=800\nheight=600\nx=10\n", Settings{}, false},
        {"a window below the smallest", "width=800\nheight=119\nx=10\ny=20\n", Settings{}, true},
        {"a window beyond any screen", "width=99999\nheight=600\nx=10\ny=20\n", Settings{}, true},
        {"a number with junk after it", "width=800px\nheight=600\nx=10\ny=20\n", Settings{}, true},
        {"a number that overflows", "width=800\nheight=600\nx=99999999999999999999\ny=20\n",
         Settings{}, true},
        {"+- is no number", "width=800\nheight=600\nx=+-10\ny=20\nsound=off\n", muted, true},
        {"a line cut short", place + "sound=off\nfullscr",
         [&] {
             // The whole line sound=off before the cut counts; the tail "fullscr" only marks the
             // damage.
             Settings s = placed;
             s.sound = false;
             return s;
         }(),
         true},
        {"binary junk",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\0sound=off\n",
                     17) +
             "\x89PNG\r\n",
         Settings{}, true},
        {"junk on one line, good lines around", "sound=off\n\x01\x02\x03\nfullscreen=on\n",
         [] {
             Settings s;
             s.sound = false;
             s.fullscreen = true;
             return s;
         }(),
         true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of what is expected, so the reader has to write the flag in both
        // directions.
        bool damaged = !c.damaged;
        const Settings read = settingsFromText(c.text, &damaged);
        EXPECT_EQ(read, c.expected) << c.what << ": " << describe(read);
        EXPECT_EQ(damaged, c.damaged) << c.what;
    }
}

// A file far beyond what is read (10 MB of text, as readKeptText hands it over: the bound
// and one byte more) is damaged; its whole lines within the bound still count.
TEST(SettingsTextTest, AHugeFileIsDamagedAndItsFirstLinesCount) {
    std::string text = "sound=off\n";
    while (text.size() < 10 * 1024 * 1024) text += "fullscreen=on\n";
    // The cut may fall inside a fullscreen=on line; thousands of whole ones before it still count.
    text.resize(kKeyValueTextMost + 1);
    bool damaged = false;
    const Settings read = settingsFromText(text, &damaged);
    EXPECT_TRUE(damaged);
    EXPECT_FALSE(read.sound);
    EXPECT_TRUE(read.fullscreen);

    // One line longer than the bound: nothing of it counts.
    const std::string line = "sound=" + std::string(kKeyValueTextMost, 'f');
    // The line is six bytes longer than the bound and is cut to one byte over it, so the text
    // holds no newline at all.
    EXPECT_EQ(settingsFromText(line.substr(0, kKeyValueTextMost + 1), &damaged), Settings{});
    EXPECT_TRUE(damaged);
}
