/*
 * Holds the live screen's pictures and places as constant data. The header has to be included
 * here: its extern declarations give these constants external linkage, which a namespace-scope
 * const lacks by default.
 */
#include "game/Layout.h"

// Picture, hover picture, width, height, depth, x, y: logical units.
const Placement kBackground = {"./img/bg.jpg", nullptr, 800, 800, 800, 0, 0};
const Placement kSheet = {"./img/paper.png", nullptr, 500, 500, 500, kParkedX, 0};
const Placement kGuessButton = {"./img/button.png", "./img/button2.png", 200, 100, 1, 275, -175};
const Placement kChooseBox = {"./img/chooseBox.png", nullptr, 512, 512, 512, 0, 0};
// Confirm spans x 148 to 212 and Cancel 68 to 132. The 16 units between them leave room for the
// focus ring, which reaches 7 out.
const Placement kConfirm = {"./img/confirm.png", "./img/confirm2.png", 64, 64, 64, 180, -180};
const Placement kCancel = {"./img/cancel.png", "./img/cancel2.png", 64, 64, 64, 100, -180};
const Placement kPlayAgain = {"./img/playAgain.png", nullptr, 256, 64, 1, 0, -200};
const Placement kBubble = {"./img/speech1.png", nullptr, 500, 250, 500, 0, 0};
