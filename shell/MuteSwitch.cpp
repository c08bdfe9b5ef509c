#include "shell/MuteSwitch.h"

#include "media/Font.h"
#include "media/SoundBank.h"
#include "shell/FrameTime.h"
#include "shell/LogicalPlane.h"
#include "shell/Redraw.h"

namespace {
// The line's letters, and the card's margin around them, in logical units.
constexpr float kTextSize = 24;
constexpr float kMargin = 10;
// The card's top left corner, inset from the plane's.
constexpr float kLeft = -kPlaneWidth / 2.0f + 12;
constexpr float kTop = kPlaneHeight / 2.0f - 12;
// The plum of the pictures' outlines, a little see-through.
constexpr float kCardColour[4] = {0.24f, 0.17f, 0.31f, 0.85f};
constexpr float kTextColour[4] = {1, 1, 1, 1};

// The width of `text` in logical units when set at kTextSize in `font`.
float widthOf(const char* text, const Font& font) {
    int pixels = 0;
    for (const char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < Font::kGlyphCount)
            pixels += font.base.cells[static_cast<unsigned char>(*c)].advance;
    return pixels * kTextSize / font.scaleDivisor;
}
}  // namespace

MuteSwitch::MuteSwitch(SoundBank* bank, Font* font) : bank(bank), notice(font) {
    card.setColour(kCardColour);
    card.blend = true;
    card.hidden = true;
    notice.scaleX = notice.scaleY = notice.scaleZ = kTextSize;
    notice.setColour(kTextColour);
    notice.hidden = true;
}

bool MuteSwitch::toggle() {
    if (!bank->hasSound()) return false;
    bank->setMuted(!bank->muted());
    const char* words = bank->muted() ? "Sound off" : "Sound on";
    notice.setText("%s", words);
    // The text block's top lies a line's spacing above its first baseline; the baseline
    // goes one text size below the card's margin, the descenders a third of one lower.
    notice.x = kLeft + kMargin;
    notice.y = kTop - kMargin + (notice.lineSpacing - 1) * kTextSize;
    const float width = widthOf(words, *notice.font) + 2 * kMargin;
    const float height = kTextSize * 4 / 3 + 2 * kMargin;
    card.scaleX = width;
    card.scaleY = height;
    card.x = kLeft + width / 2;
    card.y = kTop - height / 2;
    card.hidden = notice.hidden = false;
    noticeLeft = kNoticeSeconds;
    requestRedraw();
    return true;
}

bool MuteSwitch::soundOn() const { return !bank->muted(); }

void MuteSwitch::idle() {
    if (noticeLeft <= 0) return;
    noticeLeft -= frameDelta * static_cast<float>(frameSteps);
    if (noticeLeft > 0) return;
    noticeLeft = 0;
    card.hidden = notice.hidden = true;
    requestRedraw();
}

void MuteSwitch::draw() {
    card.draw();
    notice.draw();
}
