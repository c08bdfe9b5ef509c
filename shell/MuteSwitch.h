#pragma once

#include "shell/NoticeCard.h"

class Font;
class SoundBank;

// The M key: turns all the game's sound off or back on, on any screen, and says so for a
// moment in a line over the plane's top left corner. Lives as long as the game; made
// once the window exists, as its sprites need a GL context.
class MuteSwitch {
public:
    // How long the line shows after a press, in seconds.
    static constexpr float kNoticeSeconds = 1.5f;

    // bank and font are the game's, not owned; both outlive the switch.
    MuteSwitch(SoundBank* bank, Font* font);

    // Mutes or unmutes the bank and shows "Sound off" or "Sound on"; true. Does nothing,
    // and answers false, where the game has no sound device: there is nothing to turn off.
    bool toggle();
    // Whether the bank plays its sounds: not muted.
    bool soundOn() const;
    // Counts the line's time down by the tick's steps of frame time, and takes it away
    // when it is up. Not called while the game stands still (Pause.h): the line waits.
    void idle();
    // Draws the line over whatever the screen drew, while it shows.
    void draw();
    bool noticeShown() const { return noticeLeft > 0; }

private:
    SoundBank* bank;
    // The words on a dark card, so they read over any picture.
    NoticeCard notice;
    // Seconds the line still shows; 0 when hidden.
    float noticeLeft = 0;
};
