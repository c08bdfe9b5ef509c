#include "shell/PauseCard.h"

namespace {
// The lines' letters, in logical units: large enough to read in a small window.
constexpr float kTitleSize = 48;
constexpr float kHintSize = 28;
}  // namespace

PauseCard::PauseCard(Font* font) : card(font) {
    card.setLines(kTitle, kTitleSize, kHint, kHintSize);
    // Centred on the plane, whose origin is its middle.
    card.place(-card.width() / 2, card.height() / 2);
}
