#include "game/LiveMode.h"

#include <cstdlib>
#include <ctime>

#include "anim/BlendInterval.h"
#include "anim/Func.h"
#include "anim/Func1.h"
#include "anim/Parallel.h"
#include "anim/Sequence.h"
#include "game/GossipRules.h"
#include "game/SheetColours.h"
#include "game/SheetText.h"
#include "media/Font.h"
#include "shell/Callbacks.h"
#include "shell/FrameClock.h"
#include "shell/View.h"

namespace {

using Slide = BlendInterval<Sprite, float>;
using Fade = BlendInterval<Sprite, float>;
using Cue = Func1<LiveMode, const char*>;
using Call = Func<LiveMode>;

// Off-screen x where the sheet and its text wait before a round's first slide.
constexpr float kParked = -8000;
// Seconds.
constexpr float kSlideTime = 2;
constexpr float kWaitBeforeSlide = 2;
constexpr float kHoldTime = 3;
constexpr float kFadeTime = 0.5f;
// Panel rows: text size and the top row's y, then one row every kRowStep units down.
constexpr float kRowScale = 25;
constexpr float kFirstRowY = 200;
constexpr float kRowStep = 40;
constexpr float kLikerColumnX = -200;
constexpr float kLikedColumnX = 75;

const float kHovered[4] = {0.8f, 0.8f, 0, 1};
const float kChosen[4] = {0, 0, 1, 1};
const float kPlain[4] = {0, 0, 0, 1};

void setColour(Sprite& sprite, const float rgba[4]) {
    for (int i = 0; i < 4; ++i) sprite.color[i] = rgba[i];
}

// A sprite reset to its defaults, then given its picture, size and place.
void place(Sprite& sprite, const char* image, float sx, float sy, float sz, float x, float y) {
    sprite = Sprite();
    sprite.setImage(image);
    sprite.scaleX = sx;
    sprite.scaleY = sy;
    sprite.scaleZ = sz;
    sprite.x = x;
    sprite.y = y;
    sprite.z = 0;
}

std::unique_ptr<TextSprite> makeRow(const char* text, float x, float y) {
    auto row = std::make_unique<TextSprite>(defaultFont);
    setColour(*row, kPlain);
    row->scaleX = row->scaleY = row->scaleZ = kRowScale;
    row->setText("%s", text);
    row->x = x;
    row->y = y;
    row->z = 0;
    return row;
}

}  // namespace

LiveMode::LiveMode(const char* name) : State(name) { openSounds(); }

LiveMode::~LiveMode() { soundBank.close(); }

bool LiveMode::enter(State*) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    layOut();
    dealCast(cast);
    runningInterval.reset();
    pendingInterval.reset();
    currentRumor = -1;
    nextTurn();
    phase = Phase::Conversation;
    makePanelRows();
    soundBank.play("bg");
    return true;
}

void LiveMode::layOut() {
    place(background, "./img/bg.jpg", 800, 800, 800, 0, 0);
    place(sheet, "./img/paper.png", 500, 500, 500, kParked, 0);
    conversationText = std::make_unique<TextSprite>(defaultFont);
    conversationText->scaleX = conversationText->scaleY = conversationText->scaleZ = 20;
    conversationText->x = kParked;
    conversationText->y = 75;
    const float ink[4] = {0.2f, 0.2f, 0.2f, 0.8f};
    setColour(*conversationText, ink);
    place(guessButton, "./img/button.png", 200, 100, 1, 275, -175);
    place(chooseBox, "./img/chooseBox.png", 512, 512, 512, 0, 0);
    place(confirm, "./img/confirm.png", 64, 64, 64, 180, -180);
    place(cancel, "./img/cancel.png", 64, 64, 64, 100, -180);
    place(playAgain, "./img/playAgain.png", 256, 64, 1, 0, -200);
}

void LiveMode::makePanelRows() {
    for (int i = 0; i < kCastSize; ++i) {
        const float y = kFirstRowY - kRowStep * i;
        likerRows[i] = makeRow(cast[i].name, kLikerColumnX, y);
        likedRows[i] = makeRow(cast[i].name, kLikedColumnX, y);
    }
    likerRows[kNoOne] = makeRow("No one", kLikerColumnX, kFirstRowY - kRowStep * kNoOne);
}

bool LiveMode::leave(State*) {
    soundBank.stopAll();
    conversationText.reset();
    rumors.clear();
    runningInterval.reset();
    pendingInterval.reset();
    for (auto& row : likerRows) row.reset();
    for (auto& row : likedRows) row.reset();
    return true;
}

void LiveMode::display() {
    background.draw();
    sheet.draw();
    if (conversationText) conversationText->draw();
    switch (phase) {
    case Phase::Conversation:
        guessButton.draw();
        break;
    case Phase::Choosing:
        chooseBox.draw();
        for (auto& row : likerRows)
            if (row) row->draw();
        for (auto& row : likedRows)
            if (row) row->draw();
        cancel.draw();
        confirm.draw();
        break;
    case Phase::Verdict:
        break;
    case Phase::RoundOver:
        playAgain.draw();
        break;
    }
}

void LiveMode::idle() {
    if (phase != Phase::Conversation && phase != Phase::Verdict) return;
    if (runningInterval) runningInterval->step(frameDelta);
    if (pendingInterval) runningInterval = std::move(pendingInterval);
    if (currentRumor != -1) countDownRumors(rumors, frameDelta);
}

void LiveMode::nextTurn() {
    currentRumor = advanceTurn(cast, rumors, currentRumor);
    const Rumor& r = rumors[static_cast<size_t>(currentRumor)];
    setColour(sheet, sheetColours[r.teller]);
    conversationText->setText("%s", sheetText(cast, r).c_str());

    // In from the left when side is set, from the right otherwise; out the other way.
    const float sheetFrom = r.side ? -800 : 800;
    const float textFrom = r.side ? -1000 : 600;
    const float sheetTo = r.side ? 800 : -800;
    const float textTo = r.side ? 600 : -1000;
    TextSprite* text = conversationText.get();
    pendingInterval = std::make_unique<Sequence>(
        new Interval(kWaitBeforeSlide, 1),
        new Cue(this, &LiveMode::playSound, "slide"),
        new Parallel(new Slide(&sheet, &Sprite::setX, kSlideTime, sheetFrom, 0, nullptr),
                     new Slide(text, &Sprite::setX, kSlideTime, textFrom, -200, nullptr),
                     nullptr),
        new Interval(kHoldTime, 1),
        new Cue(this, &LiveMode::playSound, "slide"),
        new Parallel(new Slide(&sheet, &Sprite::setX, kSlideTime, 0, sheetTo, nullptr),
                     new Slide(text, &Sprite::setX, kSlideTime, -200, textTo, nullptr),
                     nullptr),
        new Call(this, &LiveMode::nextTurn),
        nullptr);
    pendingInterval->start();
}

void LiveMode::openSounds() {
    soundBank.init();
    soundBank.loadLoop("./sounds/bg.mp3", "bg");
    soundBank.loadSound("./sounds/slide.mp3", "slide");
    soundBank.loadSound("./sounds/laugh.mp3", "laugh");
}

void LiveMode::playSound(const char* name) { soundBank.play(name); }

void LiveMode::finishRound() { phase = Phase::RoundOver; }

bool LiveMode::hitSprite(Point3 p, const Sprite& sprite) {
    const float halfW = sprite.scaleX / 2, halfH = sprite.scaleY / 2;
    return sprite.x - halfW <= p.x && p.x <= sprite.x + halfW &&
           sprite.y - halfH <= p.y && p.y <= sprite.y + halfH;
}

bool LiveMode::hitNameRow(Point3 p, const TextSprite& row) {
    const float s = row.scaleY;
    return row.x - 10 <= p.x && p.x <= row.x + 150 &&
           row.y - 1.75f * s <= p.y && p.y <= row.y - 0.33f * s;
}

void LiveMode::mouse(int button, int, int x, int y) {
    if (button != kLeftButton) return;
    const Point3 p = windowToLogical(x, y);
    switch (phase) {
    case Phase::Conversation:
        if (hitSprite(p, guessButton)) {
            likerChoice = likedChoice = -1;
            phase = Phase::Choosing;
        }
        break;
    case Phase::Choosing:
        for (int i = 0; i < kLikerRowCount; ++i)
            if (likerRows[i] && hitNameRow(p, *likerRows[i])) likerChoice = i;
        for (int i = 0; i < kCastSize; ++i)
            if (likedRows[i] && hitNameRow(p, *likedRows[i])) likedChoice = i;
        if (hitSprite(p, confirm) && likerChoice > -1 && likedChoice > -1) {
            phase = Phase::Verdict;
            showVerdict();
        }
        if (hitSprite(p, cancel)) phase = Phase::Conversation;
        break;
    case Phase::Verdict:
        break;
    case Phase::RoundOver:
        switchState(this);
        break;
    }
}

void LiveMode::motion(int x, int y) { passiveMotion(x, y); }

void LiveMode::passiveMotion(int x, int y) {
    const Point3 p = windowToLogical(x, y);
    switch (phase) {
    case Phase::Conversation:
        guessButton.setImage(hitSprite(p, guessButton) ? "./img/button2.png" : "./img/button.png");
        break;
    case Phase::Choosing: {
        auto colourRow = [&p](TextSprite& row, int index, int choice) {
            setColour(row, hitNameRow(p, row) ? kHovered : index == choice ? kChosen : kPlain);
        };
        for (int i = 0; i < kLikerRowCount; ++i)
            if (likerRows[i]) colourRow(*likerRows[i], i, likerChoice);
        for (int i = 0; i < kCastSize; ++i)
            if (likedRows[i]) colourRow(*likedRows[i], i, likedChoice);
        const bool canConfirm = likerChoice > -1 && likedChoice > -1;
        confirm.setImage(hitSprite(p, confirm) && canConfirm ? "./img/confirm2.png" : "./img/confirm.png");
        cancel.setImage(hitSprite(p, cancel) ? "./img/cancel2.png" : "./img/cancel.png");
        break;
    }
    case Phase::Verdict:
    case Phase::RoundOver:
        break;
    }
}

void LiveMode::writeVerdict(int liker, int liked) {
    if (liker == kNoOne) {
        int admirer = -1;
        for (int k = 0; k < kCastSize; ++k)
            if (cast[k].crush == liked) admirer = k;
        if (admirer != -1)
            conversationText->setText("That's not true,\n%s likes %s!!\n\n(oops)",
                                      cast[admirer].name, cast[liked].name);
        else
            conversationText->setText("*Sob* How can nobody\nlike me?");
    } else if (cast[liker].crush == liked) {
        int knowers = 0;
        for (const Character& k : cast)
            if (k.knows[liker]) ++knowers;
        if (knowers >= 7)
            conversationText->setText("Well duh...\n\nEveryone knows THAT");
        else
            conversationText->setText("How did you know that?\n\nI'm so embarrased I could die");
    } else {
        conversationText->setText("%s???\nEww, no!\n\nI like %s\n(oops)", cast[liked].name,
                                  cast[cast[liker].crush].name);
    }
}

void LiveMode::showVerdict() {
    writeVerdict(likerChoice, likedChoice);

    sheet.setImage("./img/speech1.png");
    sheet.scaleY = 250;
    sheet.x = sheet.y = sheet.z = 0;
    setColour(sheet, sheetColours[0]);
    conversationText->x = -150;

    // Ends the chain of conversation turns.
    runningInterval.reset();
    pendingInterval.reset();

    TextSprite* text = conversationText.get();
    pendingInterval = std::make_unique<Sequence>(
        new Parallel(new Fade(&sheet, &Sprite::setAlpha, kFadeTime, 0, 1, nullptr),
                     new Fade(text, &Sprite::setAlpha, kFadeTime, 0, 1, nullptr), nullptr),
        new Cue(this, &LiveMode::playSound, "laugh"),
        new Call(this, &LiveMode::finishRound),
        nullptr);
    pendingInterval->start();
}
