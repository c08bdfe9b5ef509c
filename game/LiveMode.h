#pragma once

#include <memory>
#include <vector>

#include "anim/Interval.h"
#include "game/Character.h"
#include "game/Phase.h"
#include "game/Rumor.h"
#include "media/SoundBank.h"
#include "media/Sprite.h"
#include "media/TextSprite.h"
#include "shell/State.h"
#include "shell/View.h"

// The game itself: deals a cast, runs the conversation of notes, takes the player's guess
// and gives the verdict. One static object for the whole run; every entry deals a new
// round, and playing again is a switch to itself.
class LiveMode : public State {
public:
    // Rows of the guess panel's left column: the eight classmates, then "No one".
    static constexpr int kNoOne = kCastSize;
    static constexpr int kLikerRowCount = kCastSize + 1;

    // Built before main: opens the sound device and loads the three sounds, whose paths
    // are relative to the working directory (data/ when the game runs).
    explicit LiveMode(const char* name);
    // Runs at exit, after main: shuts the sound device down.
    ~LiveMode() override;

    // Lays out the screen, seeds and deals, starts the first turn and the music.
    bool enter(State* previous) override;
    // Stops the sounds and drops the round's text, rumors, animations and panel rows.
    bool leave(State* next) override;
    void display() override;
    // Steps the running animation by this tick's frameDelta and counts the rumors down,
    // while the conversation or the verdict runs.
    void idle() override;
    void mouse(int button, int state, int x, int y) override;
    // Dragging highlights like plain motion.
    void motion(int x, int y) override;
    void passiveMotion(int x, int y) override;

    // Opens the sound device and loads "bg" (a loop), "slide" and "laugh" from ./sounds/.
    void openSounds();

    // Animation cues: a named sound, the next conversation turn, the end of the verdict.
    void playSound(const char* name);
    void nextTurn();
    void finishRound();

    // Logical point p inside the sprite's drawn quad, edges included.
    static bool hitSprite(Point3 p, const Sprite& sprite);
    // Logical point p on a panel row: from 10 units left of the text to 150 right of
    // it, and from 1.75 to 0.33 text sizes below its top.
    static bool hitNameRow(Point3 p, const TextSprite& row);

    SoundBank soundBank;
    Sprite background;
    // The conversation's paper; during the verdict, the speech bubble.
    Sprite sheet;
    Sprite guessButton;
    Sprite chooseBox;
    Sprite confirm;
    Sprite cancel;
    Sprite playAgain;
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
    std::unique_ptr<TextSprite> likerRows[kLikerRowCount];
    std::unique_ptr<TextSprite> likedRows[kCastSize];
    // Chosen rows; -1 for none, kNoOne for "No one".
    int likerChoice = -1;
    int likedChoice = -1;

private:
    void layOut();
    void makePanelRows();
    void showVerdict();
    void writeVerdict(int liker, int liked);
};
