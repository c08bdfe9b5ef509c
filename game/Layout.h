#pragma once

#include "media/Placement.h"

// Where everything on the live screen sits, in logical units (the plane of
// shell/LogicalPlane.h: origin at the centre, x right, y up). The asset scripts' layout
// previews read this file and Layout.cpp, so keep each value a plain number.

// The pictures, defined in Layout.cpp.
extern const Placement kBackground;
// The conversation's paper, parked off the plane until the first turn slides it in.
extern const Placement kSheet;
extern const Placement kGuessButton;
extern const Placement kChooseBox;
extern const Placement kConfirm;
extern const Placement kCancel;
extern const Placement kPlayAgain;
// The verdict's speech bubble: the sheet takes its picture, height and centre; its width
// and depth stay the sheet's.
extern const Placement kBubble;

// Where the sheet and its text wait, far off the plane, before a round's first slide.
constexpr float kParkedX = -8000;
// The sheet's centre at either end of a slide, just off the plane's left or right edge,
// and while it holds still in the middle.
constexpr float kSheetOffstageX = 800;
constexpr float kSheetShownX = 0;
// The conversation text's top-left corner relative to the sheet's centre while it
// slides with the sheet, and its height.
constexpr float kTextFromSheetX = -200;
constexpr float kTextY = 75;
constexpr float kTextSize = 20;
// The verdict text's left edge, inside the bubble.
constexpr float kVerdictTextX = -150;
// The record's line under the verdict: its top-left corner, in the bubble's lower right
// where no verdict's last line reaches, and its height.
constexpr float kRecordTextX = 20;
constexpr float kRecordTextY = -78;
constexpr float kRecordTextSize = 15;

// The guess panel's rows: text size, the top row's top, one row every kRowStep below,
// and the left edges of the two columns (likers with "No one" last, then the liked).
constexpr float kRowSize = 25;
constexpr float kFirstRowY = 200;
constexpr float kRowStep = 40;
constexpr float kLikerColumnX = -200;
constexpr float kLikedColumnX = 75;
// A row's hit box: from kRowHitLeft left of its text to kRowHitRight right of it, and
// from kRowHitBottom to kRowHitTop row heights below its top.
constexpr float kRowHitLeft = 10;
constexpr float kRowHitRight = 150;
constexpr float kRowHitTop = 0.33f;
constexpr float kRowHitBottom = 1.75f;
