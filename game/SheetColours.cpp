/*
 * Tabulates the paper's tints by teller: index 5, binary 101, lowers red and blue, giving 0.75, 1,
 * 0.75.
 */
#include "game/SheetColours.h"

const float sheetColours[kCastSize][4] = {
    {1, 1, 1, 1},     {1, 1, 0.75f, 1},     {1, 0.75f, 1, 1},     {1, 0.75f, 0.75f, 1},
    {0.75f, 1, 1, 1}, {0.75f, 1, 0.75f, 1}, {0.75f, 0.75f, 1, 1}, {0.75f, 0.75f, 0.75f, 1},
};
