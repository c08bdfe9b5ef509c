#pragma once

#include <memory>
#include <string>

#include "game/Character.h"
#include "game/FocusRing.h"
#include "game/PanelClick.h"
#include "game/PanelFocus.h"
#include "game/TickMark.h"
#include "media/Sprite.h"
#include "media/TextSprite.h"
#include "shell/KeyAction.h"
#include "shell/Point3.h"

// The panel where the player guesses a crush: a column of likers (the eight classmates,
// then "No one"), a column of the liked, a confirm and a cancel button. It owns its rows
// and its choices; the live screen decides when it shows and what its clicks lead to.
// The keys move a focus over the two columns and the buttons, and Enter presses what it
// is on; each move and pick is said (shell/Speech.h), in the words the panel shows.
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
    // Clears both choices, as the panel opens with nothing chosen, and the focus.
    void open();
    // The focus on the likers' first row, as when the panel opens from a key; says so.
    void focusFirstRow();
    bool canConfirm() const;

    // The box, the rows with a tick beside each picked one, then cancel and confirm, and
    // the focus's ring when showFocus.
    void draw(bool showFocus);
    // The pointer at p: the row under it lights, other rows show whether they are
    // chosen; confirm lights only over it with both choices made, cancel over it.
    // Answers whether any of that changed what the panel shows.
    bool hover(Point3 p);
    // A left-button press or release at p: chooses the row under it in each column
    // (where rows overlap, the last one wins), then says what the click asks for.
    PanelClick click(Point3 p);
    // A key: the arrows move the focus within a column (Up, Down) and between the columns
    // (Left, Right; between the buttons when on one), Next and Previous go round the
    // likers, the liked, cancel and confirm (confirm once both are chosen), and Press
    // picks the focused row or says what its button asks for. Says where the focus lands.
    PanelClick key(KeyAction action);

    // The words for the focus where it is: "Who likes: Anna, 3 of 9", with ", picked"
    // for the chosen row; "Cancel", "Confirm", or "Confirm, needs two names".
    std::string focusLine() const;

    Sprite chooseBox;
    Sprite confirm;
    Sprite cancel;
    std::unique_ptr<TextSprite> likerRows[kLikerRowCount];
    std::unique_ptr<TextSprite> likedRows[kCastSize];
    // Chosen rows; -1 for none, kNoOne for "No one".
    int likerChoice = -1;
    int likedChoice = -1;
    PanelFocus focus = PanelFocus::None;
    // The focused row of the focused column.
    int focusRow = 0;

private:
    // The focus onto a column, at its chosen row or else its first; says the column's
    // state first where nothing in it is chosen.
    void focusColumn(PanelFocus column);
    void moveFocus(PanelFocus to, int row);
    // The rows' colours and ticks for the choices, with the pointer where it last was.
    void showChoices();
    // A tick beside each chosen row.
    void placeTicks();
    void placeRing();

    // The rows' names, the cast's; not owned.
    const char* names[kLikerRowCount] = {};
    // Where the pointer last was on the plane, for the hover look of a row a key picks.
    Point3 pointer{-10000, -10000, 0};
    TickMark likerTick;
    TickMark likedTick;
    FocusRing ring;
};
