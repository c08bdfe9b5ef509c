#pragma once

#include "game/Character.h"

// The paper's tint for each teller, red, green, blue, alpha: each colour channel is 1, or
// 0.75 where the teller's index has its bit set (bit 2 red, bit 1 green, bit 0 blue).
// Teller 0 is plain white, which the verdict bubble uses too.
extern const float sheetColours[kCastSize][4];
