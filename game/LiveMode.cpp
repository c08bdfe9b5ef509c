/*
 * Runs a round of the gossip game as a state machine on phase. enter deals the cast and starts the
 * first turn, mouse and keyAction move between Conversation and Choosing or on to Verdict, and the
 * verdict's animation ends in RoundOver. The animation trees carry the story along: a turn's tree
 * calls nextTurn as its last cue, and that builds the following tree. idle steps the trees and
 * moves pendingInterval into runningInterval between steps, so code that builds a tree leaves it
 * in pendingInterval.
 */
#include "game/LiveMode.h"

#include <ctime>

#include "game/GossipRules.h"
#include "game/Hits.h"
#include "game/Layout.h"
#include "game/SheetColours.h"
#include "game/SheetText.h"
#include "game/TurnBuilder.h"
#include "game/VerdictText.h"
#include "media/Font.h"
#include "shell/FrameTime.h"
#include "shell/LogicalPlane.h"
#include "shell/Redraw.h"
#include "shell/Speech.h"

namespace {

// The conversation text's ink: red, green, blue, alpha.
const float kInk[4] = {0.2f, 0.2f, 0.2f, 0.8f};

}  // namespace

LiveMode::LiveMode(const char* name) : State(name) {}

LiveMode::~LiveMode() { soundBank.close(); }

// The order matters: layOut makes conversationText, which nextTurn writes to, and dealCast fills
// the cast that nextTurn and makeRows are given.
bool LiveMode::enter(State*) {
    ensureSounds();
    dice.seed(static_cast<unsigned>(std::time(nullptr)));
    layOut();
    dealCast(cast);
    runningInterval.reset();
    pendingInterval.reset();
    // leave empties rumors but keeps this index, so it goes back to -1 before nextTurn hands it to
    // advanceTurn.
    currentRumor = -1;
    pressDealtRound = false;
    guessFocused = false;
    focusShown = false;
    nextTurn();
    phase = Phase::Conversation;
    panel.makeRows(cast);
    soundBank.play("bg");
    return true;
}

void LiveMode::layOut() {
    place(background, kBackground);
    place(sheet, kSheet);
    conversationText = std::make_unique<TextSprite>(defaultFont);
    conversationText->scaleX = conversationText->scaleY = conversationText->scaleZ = kTextSize;
    // A turn opens with a two second wait before its slide, so the text needs a place to stand
    // until then.
    conversationText->x = kParkedX;
    conversationText->y = kTextY;
    conversationText->setColour(kInk);
    recordText = std::make_unique<TextSprite>(defaultFont);
    recordText->scaleX = recordText->scaleY = recordText->scaleZ = kRecordTextSize;
    recordText->x = kRecordTextX;
    recordText->y = kRecordTextY;
    recordText->setColour(kInk);
    // It has no words yet; showVerdict writes them, sets the alpha to 0 and then unhides the line.
    recordText->hidden = true;
    place(guessButton, kGuessButton);
    guessRing.around(guessButton);
    panel.layOut();
    place(playAgain, kPlayAgain);
}

bool LiveMode::leave(State*) {
    soundBank.stopAll();
    conversationText.reset();
    recordText.reset();
    rumors.clear();
    // The trees hold a bare pointer to conversationText, so both must go when it does; one kept
    // would step a destroyed sprite.
    runningInterval.reset();
    pendingInterval.reset();
    panel.dropRows();
    return true;
}

void LiveMode::display() {
    background.draw();
    sheet.draw();
    if (conversationText) conversationText->draw();
    switch (phase) {
    case Phase::Conversation:
        guessButton.draw();
        if (focusShown && guessFocused) guessRing.draw();
        break;
    case Phase::Choosing:
        panel.draw(focusShown);
        break;
    case Phase::Verdict:
        recordText->draw();
        break;
    case Phase::RoundOver:
        recordText->draw();
        playAgain.draw();
        break;
    }
}

void LiveMode::idle() {
    // Returning here while the panel is open is what freezes the conversation: the tree and the
    // rumors' countdowns keep their state, and go on from it after Cancel.
    if (phase != Phase::Conversation && phase != Phase::Verdict) return;
    // The animations move only the sheet and its text; most of a turn both stand still.
    const SpriteLook sheetBefore = sheet.look();
    const SpriteLook textBefore = conversationText ? conversationText->look() : SpriteLook{};
    for (int step = 0; step < frameSteps; ++step) {
        if (runningInterval) runningInterval->step(frameDelta);
        // On the first pass after enter no tree is running, so this pass only takes the new one
        // over; with frameSteps at 1 its first step comes in the next call of idle.
        if (pendingInterval) runningInterval = std::move(pendingInterval);
        // Inside the loop because countdowns are in ticks: a frame of three steps takes three
        // ticks off.
        if (currentRumor != -1) countDownRumors(rumors, frameDelta);
    }
    // The record's line fades in with the verdict's words.
    if (phase != Phase::Conversation && conversationText)
        recordText->setAlpha(conversationText->color[3]);
    if (sheet.look() != sheetBefore || (conversationText && conversationText->look() != textBefore))
        requestRedraw();
    // The sheet's words are said once it stands in the middle, where it is read.
    if (phase == Phase::Conversation && !sheetSaid && sheet.x == kSheetShownX) {
        // x stays at kSheetShownX for the whole hold, so without this flag the words would be
        // spoken again at every call; nextTurn clears it.
        sheetSaid = true;
        speak(sheetWords);
    }
}

void LiveMode::nextTurn() {
    currentRumor = advanceTurn(cast, rumors, currentRumor);
    // The reference is good only until rumors next changes, so nothing below may add or remove a
    // rumor while r is in use.
    const Rumor& r = rumors[static_cast<size_t>(currentRumor)];
    sheet.setColour(sheetColours[r.teller]);
    sheetWords = sheetText(cast, r);
    sheetSaid = false;
    // The words go in as an argument, not as the format, so a percent sign in them is drawn as it
    // is.
    conversationText->setText("%s", sheetWords.c_str());
    requestRedraw();
    Sprite* text = conversationText.get();
    // In from the left when side is set, from the right otherwise.
    pendingInterval = buildTurn(&sheet, text, this, r.side);
    pendingInterval->start();
}

void LiveMode::openSounds() {
    // Set whatever comes of the calls below, so ensureSounds makes no second attempt.
    soundsOpened = true;
    soundBank.init();
    soundBank.loadLoop("./sounds/bg.mp3", "bg");
    soundBank.loadSound("./sounds/slide.mp3", "slide");
    soundBank.loadSound("./sounds/laugh.mp3", "laugh");
}

void LiveMode::ensureSounds() {
    if (!soundsOpened) openSounds();
}

void LiveMode::playSound(const char* name) { soundBank.play(name); }

// The last cue of the verdict's tree. From the next call of idle on, the phase keeps the finished
// tree from being stepped.
void LiveMode::finishRound() {
    phase = Phase::RoundOver;
    requestRedraw();
}

void LiveMode::mouse(int button, int state, int x, int y) {
    if (button != kLeftButton) return;
    if (pressDealtRound) {
        // Any left button event clears the flag, so it affects one event at most: a release is
        // dropped, while a fresh press goes on to the switch below.
        pressDealtRound = false;
        // The rest of the click that dealt this round.
        if (state == kButtonUp) return;
    }
    // A click may open or close the panel, choose a row or start the verdict.
    requestRedraw();
    const Point3 p = windowToLogical(x, y);
    switch (phase) {
    case Phase::Conversation:
        if (hitSprite(p, guessButton)) openPanel();
        break;
    case Phase::Choosing:
        switch (panel.click(p)) {
        case PanelClick::Confirm:
            phase = Phase::Verdict;
            showVerdict();
            break;
        case PanelClick::Cancel:
            phase = Phase::Conversation;
            // The mouse closed the panel, so the button gets no focus; keyAction's Cancel gives it
            // back.
            guessFocused = false;
            break;
        case PanelClick::Nothing:
            break;
        }
        break;
    case Phase::Verdict:
        break;
    case Phase::RoundOver:
        switchState(this);
        // Set after the switch because enter clears the flag. A press sets it, so the release that
        // follows is dropped; a release leaves nothing to drop and sets it false.
        pressDealtRound = state != kButtonUp;
        break;
    }
}

// Leaves the focus to the caller: keyAction moves it to the first row, mouse does not.
void LiveMode::openPanel() {
    panel.open();
    phase = Phase::Choosing;
    requestRedraw();
}

void LiveMode::focusGuessButton() {
    guessFocused = true;
    showFocus(true);
    speak("Guess!");
}

void LiveMode::showFocus(bool shown) {
    // passiveMotion calls this at every move of the mouse, so an unchanged state must not ask for
    // a redraw.
    if (focusShown == shown) return;
    focusShown = shown;
    requestRedraw();
}

void LiveMode::keyAction(KeyAction action) {
    switch (phase) {
    case Phase::Conversation:
        // Press counts only after one of these three has put the focus on the button, the one
        // thing to focus in this phase.
        if (action == KeyAction::Next || action == KeyAction::Previous ||
            action == KeyAction::Guess) {
            focusGuessButton();
        } else if (action == KeyAction::Press && guessFocused) {
            openPanel();
            showFocus(true);
            panel.focusFirstRow();
        }
        break;
    case Phase::Choosing: {
        // Dropped before panel.key, so it neither moves the focus nor shows the ring.
        if (action == KeyAction::Guess) break;
        const PanelClick asked = panel.key(action);
        showFocus(true);
        requestRedraw();
        if (asked == PanelClick::Confirm) {
            phase = Phase::Verdict;
            showVerdict();
        } else if (asked == PanelClick::Cancel) {
            phase = Phase::Conversation;
            focusGuessButton();
        }
        break;
    }
    case Phase::Verdict:
        break;
    case Phase::RoundOver:
        if (action == KeyAction::Press) switchState(this);
        break;
    }
}

bool LiveMode::pausable() const { return phase == Phase::Conversation || phase == Phase::Choosing; }

void LiveMode::motion(int x, int y) { passiveMotion(x, y); }

void LiveMode::passiveMotion(int x, int y) {
    // A player on the mouse sees the game as it looks without the keys.
    showFocus(false);
    const Point3 p = windowToLogical(x, y);
    switch (phase) {
    case Phase::Conversation: {
        const SpriteLook before = guessButton.look();
        guessButton.setImage(hitSprite(p, guessButton) ? kGuessButton.hoverPicture
                                                       : kGuessButton.picture);
        // Moving about within the button sets the same picture again, so a redraw is asked for
        // only when the pointer crosses its edge.
        if (guessButton.look() != before) requestRedraw();
        break;
    }
    case Phase::Choosing:
        if (panel.hover(p)) requestRedraw();
        break;
    case Phase::Verdict:
    case Phase::RoundOver:
        break;
    }
}

void LiveMode::showVerdict() {
    const std::string words = verdictText(cast, panel.likerChoice, panel.likedChoice);
    conversationText->setText("%s", words.c_str());

    // The sheet becomes the bubble, in the first teller's plain white.
    sheet.setImage(kBubble.picture);
    // The sheet keeps the bubble's shape until layOut places it again at the next enter.
    sheet.scaleY = kBubble.height;
    sheet.x = kBubble.x;
    sheet.y = kBubble.y;
    sheet.z = 0;
    sheet.setColour(sheetColours[0]);
    conversationText->x = kVerdictTextX;

    // Counted before the callback and the text below, so both get totals that include this guess.
    record = withGuess(record, guessIsRight(cast, panel.likerChoice, panel.likedChoice));
    if (recordCounted) recordCounted(record);
    recordText->setText("%s", recordLine(record).c_str());
    speak(words);
    speak(recordLine(record));
    // idle copies the fading text's alpha here only at its next call; starting at 0 keeps the line
    // from showing in full before that.
    recordText->setAlpha(0);
    recordText->hidden = false;

    // Ends the chain of conversation turns.
    runningInterval.reset();
    pendingInterval.reset();

    Sprite* text = conversationText.get();
    pendingInterval = buildVerdict(&sheet, text, this);
    pendingInterval->start();
}
