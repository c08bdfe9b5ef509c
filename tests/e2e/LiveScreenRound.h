#pragma once

#include <functional>
#include <string>

#include "GameTest.h"
#include "support/LiveScreenLooks.h"

// The game in the shipped data folder, driven through the start screen into the live
// screen. Looks at the screen through regions of it (support/LiveScreenLooks.h) and
// hears it through the disk audio file.
class LiveScreenRound : public GameTest {
protected:
    // Bytes of sound per second as SDL's disk driver writes the bank's device:
    // 44100 frames of two signed 16-bit samples.
    static constexpr long kAudioBytesPerSecond = 44100 * 2 * 2;

    // Clicks through the splash and the instructions and waits for the live screen's
    // first frame with the sheet still off-screen; a fatal failure if it never comes.
    void enterLiveScreen();

    // Size of the audio file now, in bytes.
    long audioSize() const;
    // Waits until the audio file holds `bytes`.
    bool waitForAudio(long bytes);
    // The loudest tenth of a second between two byte offsets of the audio file, as the
    // root mean square of its samples on a scale of 0 to 1.
    double loudest(long from, long to) const;
};
