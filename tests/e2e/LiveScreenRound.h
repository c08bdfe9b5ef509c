#pragma once

#include <functional>
#include <string>

#include "GameTest.h"

// The game in the shipped data folder, driven through the start screen into the live
// screen. Looks at the screen through regions of the background's chalkboard, which the
// paper sheet covers when it is in, and hears it through the disk audio file.
class LiveScreenRound : public GameTest {
protected:
    // Bytes of sound per second as SDL's disk driver writes the bank's device:
    // 44100 frames of two signed 16-bit samples.
    static constexpr long kAudioBytesPerSecond = 44100 * 2 * 2;

    // Clicks through the splash and the instructions and waits for the live screen's
    // first frame with the sheet still off-screen; a fatal failure if it never comes.
    void enterLiveScreen();

    // Fraction of the points of a window region, every tenth pixel each way, that pass `test`.
    static double fraction(const Screenshot& shot, int x0, int y0, int x1, int y1,
                           const std::function<bool(Rgb)>& test);
    static bool isLight(Rgb c) { return c.r > 140 && c.g > 140 && c.b > 140; }
    static bool isBoard(Rgb c) { return c.g > c.r + 25 && c.g < 160; }
    static bool isTeal(Rgb c) { return c.g > c.r + 70 && c.b > c.r + 60; }

    // The chalkboard band above where the sheet's text starts and the bubble's top, and a
    // strip of the play-again button between its arrow and its words.
    static double boardShowing(const Screenshot& s) {
        return fraction(s, 260, 110, 540, 160, isBoard);
    }
    static double sheetShowing(const Screenshot& s) {
        return fraction(s, 260, 110, 540, 160, isLight);
    }
    static double playAgainShowing(const Screenshot& s) {
        return fraction(s, 330, 480, 330, 510, isTeal);
    }

    // Size of the audio file now, in bytes.
    long audioSize() const;
    // Waits until the audio file holds `bytes`.
    bool waitForAudio(long bytes);
    // The loudest tenth of a second between two byte offsets of the audio file, as the
    // root mean square of its samples on a scale of 0 to 1.
    double loudest(long from, long to) const;
};
