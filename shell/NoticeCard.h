#pragma once

#include "media/Sprite.h"
#include "media/TextSprite.h"

class Font;

// One or two lines in the game's font, white on a plum card a little see-through, over
// whatever the screen drew: the mute switch's "Sound off" and the pause's "Paused". Each
// line is centred on the card. Made once the window exists, as its sprites need a GL
// context.
class NoticeCard {
public:
    // The card's margin around its lines, in logical units.
    static constexpr float kMargin = 10;

    // font is the game's, not owned; it outlives the card.
    explicit NoticeCard(Font* font);

    // Sets the words: `first` at firstSize logical units and, unless null, `second` below
    // it at secondSize. The card takes the widest line's width and both lines' height.
    // Hidden until placed.
    void setLines(const char* first, float firstSize, const char* second = nullptr,
                  float secondSize = 0);
    // Logical units the card covers with its lines as set.
    float width() const { return width_; }
    float height() const { return height_; }
    // Shows the card with its top left corner at (left, top) on the plane.
    void place(float left, float top);
    void hide();
    bool shown() const { return !card.hidden; }
    // Draws the card and its lines, while shown.
    void draw();

private:
    Sprite card;
    TextSprite lines[2];
    float sizes[2] = {0, 0};
    float widths[2] = {0, 0};
    int lineCount = 0;
    float width_ = 0;
    float height_ = 0;
};
