#pragma once

#include <memory>

#include "game/Character.h"
#include "game/PanelClick.h"
#include "media/Sprite.h"
#include "media/TextSprite.h"
#include "shell/Point3.h"

// The panel where the player guesses a crush: a column of likers (the eight classmates,
// then "No one"), a column of the liked, a confirm and a cancel button. It owns its rows
// and its choices; the live screen decides when it shows and what its clicks lead to.
class GuessPanel {
public:
    // Rows of the left column: the eight classmates, then "No one" (kNoOne).
    static constexpr int kLikerRowCount = kCastSize + 1;

    // Gives the box and the buttons their pictures and places. Needs a GL context.
    void layOut();
    // Writes a plain row for each classmate's name in both columns, and "No one" under
    // the likers. The names must outlive the rows (they are the cast's givenNames).
    void makeRows(const Character cast[kCastSize]);
    // Drops every row; drawing and pointing then skip them.
    void dropRows();
    // Clears both choices, as the panel opens with nothing chosen.
    void open();
    bool canConfirm() const;

    // The box, the rows, then cancel and confirm.
    void draw();
    // The pointer at p: the row under it lights, other rows show whether they are
    // chosen; confirm lights only over it with both choices made, cancel over it.
    // Answers whether any of that changed what the panel shows.
    bool hover(Point3 p);
    // A left-button press or release at p: chooses the row under it in each column
    // (where rows overlap, the last one wins), then says what the click asks for.
    PanelClick click(Point3 p);

    Sprite chooseBox;
    Sprite confirm;
    Sprite cancel;
    std::unique_ptr<TextSprite> likerRows[kLikerRowCount];
    std::unique_ptr<TextSprite> likedRows[kCastSize];
    // Chosen rows; -1 for none, kNoOne for "No one".
    int likerChoice = -1;
    int likedChoice = -1;
};
