#include "shell/NoticeCard.h"

#include "media/Font.h"

namespace {
// The plum of the pictures' outlines, a little see-through.
constexpr float kCardColour[4] = {0.24f, 0.17f, 0.31f, 0.85f};
constexpr float kTextColour[4] = {1, 1, 1, 1};

// The height a line of text at `size` takes: the baseline one size below its top, the
// descenders a third of one lower.
float lineHeight(float size) { return size * 4 / 3; }
}  // namespace

NoticeCard::NoticeCard(Font* font) : lines{TextSprite(font), TextSprite(font)} {
    card.setColour(kCardColour);
    card.blend = true;
    card.hidden = true;
    for (TextSprite& line : lines) {
        line.setColour(kTextColour);
        line.hidden = true;
    }
}

void NoticeCard::setLines(const char* first, float firstSize, const char* second,
                          float secondSize) {
    hide();
    const char* texts[2] = {first, second};
    const float asked[2] = {firstSize, secondSize};
    lineCount = second ? 2 : 1;
    width_ = 0;
    height_ = 2 * kMargin;
    for (int i = 0; i < lineCount; ++i) {
        sizes[i] = asked[i];
        lines[i].scaleX = lines[i].scaleY = lines[i].scaleZ = sizes[i];
        lines[i].setText("%s", texts[i]);
        widths[i] = lines[i].font->widthOf(texts[i], sizes[i]);
        if (widths[i] + 2 * kMargin > width_) width_ = widths[i] + 2 * kMargin;
        height_ += lineHeight(sizes[i]);
    }
}

void NoticeCard::place(float left, float top) {
    card.scaleX = width_;
    card.scaleY = height_;
    card.x = left + width_ / 2;
    card.y = top - height_ / 2;
    card.hidden = false;
    // The text block's top lies a line's spacing above its first baseline.
    float lineTop = top - kMargin;
    for (int i = 0; i < lineCount; ++i) {
        lines[i].x = left + (width_ - widths[i]) / 2;
        lines[i].y = lineTop + (lines[i].lineSpacing - 1) * sizes[i];
        lines[i].hidden = false;
        lineTop -= lineHeight(sizes[i]);
    }
}

void NoticeCard::hide() {
    card.hidden = true;
    for (TextSprite& line : lines) line.hidden = true;
}

void NoticeCard::draw() {
    card.draw();
    for (int i = 0; i < lineCount; ++i) lines[i].draw();
}
