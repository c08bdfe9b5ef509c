#pragma once

// The game standing still, for one reason or more at once:
//  - the player's pause: P on a screen with something to miss (State::pausable), or that
//    screen's window going out of sight; it holds until the player goes on, by P or by a
//    press of any button on the plane, and shows its card (PauseCard.h);
//  - the window out of sight (platform/WindowSight.h), on any screen: it holds until the
//    window is seen again, and shows nothing;
//  - the browser's drawing context lost (platform/web/ContextLoss.h), until it is back.
// While anything holds: no tick moves a screen or the mute switch's line, the frame
// clock's time stands (FrameClock.h, so that going on continues where the game stood,
// with the same time left in every animation), and every sound is paused where it is
// (SoundBank::pauseAll); only redraws asked for are drawn. One reason ending never
// undoes another's hold.
class Pause {
public:
    enum Reason : unsigned {
        kPlayer = 1u << 0,
        kUnseen = 1u << 1,
        kContextLost = 1u << 2,
    };

    // P: pauses a screen with something to miss, or goes on from the player's pause.
    // Elsewhere does nothing.
    void toggle();
    // The window went out of sight (seen false) or came back. Out of sight, the game
    // holds, and a screen with something to miss is paused for the player as well, so
    // that it waits for them once they are back.
    void windowSeen(bool seen);
    // Starts or ends the hold for `reason` alone.
    void hold(Reason reason, bool on);

    bool holding() const { return reasons != 0; }
    // The player's pause: its card shows, and the screen hears no input.
    bool paused() const { return (reasons & kPlayer) != 0; }

    // A button of the mouse (GLUT's button and state) at a point on the plane. True when
    // the pause took it and the screen must not hear it: a press of any button while
    // paused goes on, and it and its release are the pause's; every other event of the
    // mouse's buttons while paused is too, but a wheel's steps end no pause.
    bool takeMouse(int button, int state);

private:
    void set(unsigned now);

    unsigned reasons = 0;
    // The button whose press went on from the pause, until its release; -1 for none.
    int goingOnButton = -1;
};

// The game's pause: plain data, set up before main.
extern Pause gamePause;
