#pragma once

#include <memory>
#include <string>
#include <vector>

#include "anim/Interval.h"
#include "game/Character.h"
#include "game/FocusRing.h"
#include "game/GuessPanel.h"
#include "game/Phase.h"
#include "game/PlayerRecord.h"
#include "game/Rumor.h"
#include "media/SoundBank.h"
#include "media/Sprite.h"
#include "media/TextSprite.h"
#include "shell/State.h"

// The game itself: deals a cast, runs the conversation of notes, takes the player's guess
// and gives the verdict. One static object for the whole run; every entry deals a new
// round, and playing again is a switch to itself. The rules live in GossipRules.h, the
// words in SheetText.h and VerdictText.h, the animations in TurnBuilder.h, the places
// in Layout.h; this screen wires them to the window's events.
class LiveMode : public State {
public:
    // Built before main, and opens nothing: the sound device takes time to open, which
    // the first picture should not wait for (see ensureSounds).
    explicit LiveMode(const char* name);
    // Runs at exit, after main: shuts the sound device down.
    ~LiveMode() override;

    // Lays out the screen, seeds and deals, starts the first turn and the music; opens
    // the sounds first if nothing did yet.
    bool enter(State* previous) override;
    // Stops the sounds and drops the round's text, rumors, animations and panel rows.
    bool leave(State* next) override;
    void display() override;
    // Steps the running animation by frameDelta and counts the rumors down, frameSteps
    // times, while the conversation or the verdict runs.
    void idle() override;
    // A click is one action: when its press deals a new round, its release is left out.
    void mouse(int button, int state, int x, int y) override;
    // Dragging highlights like plain motion.
    void motion(int x, int y) override;
    void passiveMotion(int x, int y) override;
    // The keys: Tab or G puts the focus on the guess button and Enter opens the panel
    // there, with the focus on its first row; in the panel the keys move the focus and
    // pick (GuessPanel::key); once the round is over Enter plays again. The focus's ring
    // shows from the first key that moves it until the mouse moves.
    void keyAction(KeyAction action) override;
    // While the conversation runs or the panel is open; the verdict and the round's end
    // hold nothing to miss.
    bool pausable() const override;

    // Opens the sound device and loads "bg" (a loop), "slide" and "laugh" from ./sounds/,
    // whose paths are relative to the working directory (data/ when the game runs).
    void openSounds();
    // openSounds, unless that was done: main asks once the first frame is on screen.
    void ensureSounds();

    // Animation cues: a named sound, the next conversation turn, the end of the verdict.
    void playSound(const char* name);
    void nextTurn();
    void finishRound();

    SoundBank soundBank;
    Sprite background;
    // The conversation's paper; during the verdict, the speech bubble.
    Sprite sheet;
    Sprite guessButton;
    Sprite playAgain;
    GuessPanel panel;
    // The note's words, later the verdict; made by enter, dropped by leave.
    std::unique_ptr<TextSprite> conversationText;
    // The animation idle steps, and a newly built one waiting to take its place after
    // the step that built it has returned (a tree must not be replaced while it runs).
    std::unique_ptr<Interval> runningInterval;
    std::unique_ptr<Interval> pendingInterval;
    // Position in rumors of the rumor on show; -1 for none.
    int currentRumor = -1;
    Phase phase = Phase::Conversation;
    Character cast[kCastSize];
    std::vector<Rumor> rumors;
    // The player's record, counted at each confirmed guess; main loads the kept one.
    PlayerRecord record;
    // Called with the new record at each confirmed guess, to keep it; null for nothing.
    void (*recordCounted)(const PlayerRecord& record) = nullptr;
    // The record's line under the verdict, fading in with it; made by enter, dropped by
    // leave.
    std::unique_ptr<TextSprite> recordText;

private:
    void layOut();
    void showVerdict();
    // Opens the guess panel with nothing chosen.
    void openPanel();
    // The focus onto the guess button, its ring shown; says so.
    void focusGuessButton();
    // Shows or hides the focus's ring, redrawing where that changes the picture.
    void showFocus(bool shown);

    // Whether the keys' focus is on the guess button (in the conversation).
    bool guessFocused = false;
    // Whether the focus's ring shows: from a key that moves the focus until the mouse moves.
    bool focusShown = false;
    FocusRing guessRing;
    // The sheet's words as drawn, said once the sheet stands still in the middle.
    std::string sheetWords;
    bool sheetSaid = false;

    // Whether the press of a click dealt this round, so that its release is not the
    // round's to handle.
    bool pressDealtRound = false;
    // Whether openSounds ran; ensureSounds opens them only once.
    bool soundsOpened = false;
};
