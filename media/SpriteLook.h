#pragma once

struct Texture;

// Everything about a sprite that shows on screen, as a plain record: two equal looks
// draw the same pixels. Screens compare a sprite's look before and after a step to tell
// whether the window needs drawing again. A text's words are not part of it: whoever
// sets the text knows it changed.
struct SpriteLook {
    float position[3];
    float offset[3];
    float scale[3];
    float rotation;
    float color[4];
    float texOffset[2];
    float texScale[2];
    bool blend;
    bool hidden;
    bool texMatrix;
    // Not owned; compared by address.
    const Texture* texture;
};

bool operator==(const SpriteLook& a, const SpriteLook& b);
inline bool operator!=(const SpriteLook& a, const SpriteLook& b) { return !(a == b); }
