/*
 * Turns pointer and key input into two picks, a liker and a liked, then colours, ticks and speaks
 * them. The pointer comes in through hover(), which repaints, and click(), which changes picks;
 * key() moves a focus and picks on Press. Both ways write likerChoice and likedChoice, and the row
 * colours, the ticks and canConfirm() all follow from those two. makeRows() has to run before the
 * focus goes onto a column, because the spoken line is built from names. What Confirm or Cancel
 * leads to is left to the caller, through the returned PanelClick.
 */
#include "game/GuessPanel.h"

#include <algorithm>

#include "game/Hits.h"
#include "game/Layout.h"
#include "media/Font.h"
#include "shell/Speech.h"

namespace {

// Row colours: red, green, blue, alpha.
const float kHovered[4] = {0.8f, 0.8f, 0, 1};
const float kChosen[4] = {0, 0, 1, 1};
const float kPlain[4] = {0, 0, 0, 1};

std::unique_ptr<TextSprite> makeRow(const char* text, float x, float y) {
    auto row = std::make_unique<TextSprite>(defaultFont);
    row->setColour(kPlain);
    row->scaleX = row->scaleY = row->scaleZ = kRowSize;
    // The name is passed as an argument to "%s", so a percent sign in it is shown as it is and not
    // read as a format.
    row->setText("%s", text);
    row->x = x;
    row->y = y;
    row->z = 0;
    return row;
}

// The columns' names, as the panel's heading asks: who likes, and whom.
const char* columnName(PanelFocus column) {
    return column == PanelFocus::Liker ? "Who likes" : "Whom";
}

int rowCount(PanelFocus column) {
    return column == PanelFocus::Liker ? GuessPanel::kLikerRowCount : kCastSize;
}

float columnX(PanelFocus column) {
    return column == PanelFocus::Liker ? kLikerColumnX : kLikedColumnX;
}

float rowY(int row) { return kFirstRowY - kRowStep * row; }

// The focus's line under a row: just below its letters' descenders, a little wider than
// the name.
constexpr float kUnderlineY = -46;
constexpr float kUnderlineOverhang = 4;

// What a pick says: "Who likes: Anna, picked".
std::string pickedLine(PanelFocus column, const char* name) {
    return std::string(columnName(column)) + ": " + name + ", picked";
}

// What the key confirm asks for says while a name is missing.
const char* const kConfirmNeedsNames = "Confirm, needs two names";

}  // namespace

void GuessPanel::layOut() {
    place(chooseBox, kChooseBox);
    place(confirm, kConfirm);
    place(cancel, kCancel);
}

void GuessPanel::makeRows(const Character cast[kCastSize]) {
    for (int i = 0; i < kCastSize; ++i) names[i] = cast[i].name;
    names[kNoOne] = "No one";
    for (int i = 0; i < kCastSize; ++i) {
        const float y = kFirstRowY - kRowStep * i;
        likerRows[i] = makeRow(cast[i].name, kLikerColumnX, y);
        likedRows[i] = makeRow(cast[i].name, kLikedColumnX, y);
    }
    // "No one" goes under the likers alone, so the left column is one row longer than the right.
    // Its top is at 200 - 40 * 8 = -120.
    likerRows[kNoOne] = makeRow(names[kNoOne], kLikerColumnX, rowY(kNoOne));
}

// The choices, the focus and names stay as they were. Code that uses a row pointer has to test it
// for null first, as draw(), hover(), click() and placeRing() do.
void GuessPanel::dropRows() {
    for (auto& row : likerRows) row.reset();
    for (auto& row : likedRows) row.reset();
}

// Repaints no row: a row keeps its colour until the next hover(). The remembered pointer place
// stays too.
void GuessPanel::open() {
    likerChoice = likedChoice = -1;
    focus = PanelFocus::None;
    focusRow = 0;
    likerTick.hide();
    likedTick.hide();
    ring.hide();
}

void GuessPanel::focusFirstRow() { moveFocus(PanelFocus::Liker, 0); }

// Row 0 is a real choice, so the test is against -1 and not against zero. "No one" counts as a
// liker like any other row.
bool GuessPanel::canConfirm() const { return likerChoice > -1 && likedChoice > -1; }

void GuessPanel::draw(bool showFocus) {
    chooseBox.draw();
    for (auto& row : likerRows)
        if (row) row->draw();
    for (auto& row : likedRows)
        if (row) row->draw();
    likerTick.draw();
    likedTick.draw();
    cancel.draw();
    confirm.draw();
    if (showFocus && focus != PanelFocus::None) ring.draw();
}

bool GuessPanel::hover(Point3 p) {
    pointer = p;
    bool changed = false;
    // Compares the sprite's look before and after painting, so giving a row the colour it already
    // has does not count as a change.
    auto show = [&changed](Sprite& sprite, auto paint) {
        const SpriteLook before = sprite.look();
        paint(sprite);
        if (sprite.look() != before) changed = true;
    };
    auto colourRow = [&](TextSprite& row, int index, int choice) {
        // The hover colour wins over the chosen one: a picked row turns blue once the pointer
        // leaves it.
        const float* colour = hitNameRow(p, row) ? kHovered : index == choice ? kChosen : kPlain;
        show(row, [colour](Sprite& s) { s.setColour(colour); });
    };
    for (int i = 0; i < kLikerRowCount; ++i)
        if (likerRows[i]) colourRow(*likerRows[i], i, likerChoice);
    for (int i = 0; i < kCastSize; ++i)
        if (likedRows[i]) colourRow(*likedRows[i], i, likedChoice);
    const bool lightConfirm = hitSprite(p, confirm) && canConfirm();
    show(confirm, [lightConfirm](Sprite& s) {
        s.setImage(lightConfirm ? kConfirm.hoverPicture : kConfirm.picture);
    });
    const bool lightCancel = hitSprite(p, cancel);
    show(cancel, [lightCancel](Sprite& s) {
        s.setImage(lightCancel ? kCancel.hoverPicture : kCancel.picture);
    });
    return changed;
}

PanelClick GuessPanel::click(Point3 p) {
    const int likerWas = likerChoice;
    const int likedWas = likedChoice;
    // Neither loop stops at a hit, and a click that misses a column's rows leaves that column's
    // earlier choice standing.
    for (int i = 0; i < kLikerRowCount; ++i)
        if (likerRows[i] && hitNameRow(p, *likerRows[i])) likerChoice = i;
    for (int i = 0; i < kCastSize; ++i)
        if (likedRows[i] && hitNameRow(p, *likedRows[i])) likedChoice = i;
    placeTicks();
    // Speaks when the choice differs from before, so a press and then a release on one row say the
    // name once. A changed choice is also sure to be a row index, never -1, which makes it fit to
    // index names.
    if (likerChoice != likerWas) speak(pickedLine(PanelFocus::Liker, names[likerChoice]));
    if (likedChoice != likedWas) speak(pickedLine(PanelFocus::Liked, names[likedChoice]));
    if (hitSprite(p, confirm) && canConfirm()) return PanelClick::Confirm;
    if (hitSprite(p, cancel)) return PanelClick::Cancel;
    return PanelClick::Nothing;
}

PanelClick GuessPanel::key(KeyAction action) {
    const bool onColumn = focus == PanelFocus::Liker || focus == PanelFocus::Liked;
    switch (action) {
    case KeyAction::Next:
        // The last branch takes no focus, Confirm, and Cancel while a name is missing, so the
        // round passes over Confirm until both are chosen.
        if (focus == PanelFocus::Liker)
            focusColumn(PanelFocus::Liked);
        else if (focus == PanelFocus::Liked)
            moveFocus(PanelFocus::Cancel, 0);
        else if (focus == PanelFocus::Cancel && canConfirm())
            moveFocus(PanelFocus::Confirm, 0);
        else
            focusColumn(PanelFocus::Liker);
        break;
    case KeyAction::Previous:
        // From the likers or from no focus, going back lands on Confirm when both names are chosen
        // and on Cancel otherwise.
        if (focus == PanelFocus::Liked)
            focusColumn(PanelFocus::Liker);
        else if (focus == PanelFocus::Cancel)
            focusColumn(PanelFocus::Liked);
        else if (focus == PanelFocus::Confirm || !canConfirm())
            moveFocus(PanelFocus::Cancel, 0);
        else
            moveFocus(PanelFocus::Confirm, 0);
        break;
    case KeyAction::Up:
    case KeyAction::Down:
        if (onColumn) {
            const int step = action == KeyAction::Up ? -1 : 1;
            // The focus stops at the column's ends instead of wrapping. Up on row 0 stays there,
            // and the row is said again.
            moveFocus(focus, std::clamp(focusRow + step, 0, rowCount(focus) - 1));
        } else if (focus == PanelFocus::None) {
            focusColumn(PanelFocus::Liker);
        } else {
            speak(focusLine());
        }
        break;
    case KeyAction::Left:
        // Left keeps the row number, unlike Next and Previous, which go to the column's chosen
        // row. Each liked row has a liker row beside it, so no limit is needed.
        if (focus == PanelFocus::Liked)
            moveFocus(PanelFocus::Liker, focusRow);
        else if (focus == PanelFocus::Confirm)
            moveFocus(PanelFocus::Cancel, 0);
        else if (focus == PanelFocus::None)
            focusColumn(PanelFocus::Liker);
        else
            speak(focusLine());
        break;
    case KeyAction::Right:
        // The liked column has no "No one" row: from liker row 8 the focus goes to liked row 7,
        // the last.
        if (focus == PanelFocus::Liker)
            moveFocus(PanelFocus::Liked, std::min(focusRow, kCastSize - 1));
        else if (focus == PanelFocus::Cancel && canConfirm())
            moveFocus(PanelFocus::Confirm, 0);
        else if (focus == PanelFocus::Cancel)
            speak(kConfirmNeedsNames);
        else if (focus == PanelFocus::None)
            focusColumn(PanelFocus::Liker);
        else
            speak(focusLine());
        break;
    case KeyAction::Press:
        if (onColumn) {
            (focus == PanelFocus::Liker ? likerChoice : likedChoice) = focusRow;
            // Repaints here because a key press brings no hover() of its own to show the new pick.
            showChoices();
            speak(pickedLine(focus, names[focusRow]));
        } else if (focus == PanelFocus::Cancel) {
            return PanelClick::Cancel;
        } else if (focus == PanelFocus::Confirm && canConfirm()) {
            return PanelClick::Confirm;
        }
        break;
    // Changes nothing on the panel and says nothing.
    case KeyAction::Guess:
        break;
    }
    return PanelClick::Nothing;
}

std::string GuessPanel::focusLine() const {
    switch (focus) {
    case PanelFocus::Liker:
    case PanelFocus::Liked: {
        const int chosen = focus == PanelFocus::Liker ? likerChoice : likedChoice;
        // Rows count from 0 but are spoken from 1: focusRow 2 among the likers is "3 of 9".
        std::string line = std::string(columnName(focus)) + ": " + names[focusRow] + ", " +
                           std::to_string(focusRow + 1) + " of " + std::to_string(rowCount(focus));
        if (focusRow == chosen) line += ", picked";
        return line;
    }
    case PanelFocus::Cancel:
        return "Cancel";
    case PanelFocus::Confirm:
        return canConfirm() ? "Confirm" : kConfirmNeedsNames;
    case PanelFocus::None:
        break;
    }
    return "";
}

void GuessPanel::focusColumn(PanelFocus column) {
    const int chosen = column == PanelFocus::Liker ? likerChoice : likedChoice;
    // Said before the move, so "not picked" comes ahead of the line for row 0 that moveFocus()
    // speaks.
    if (chosen < 0) speak(std::string(columnName(column)) + ": not picked");
    moveFocus(column, chosen < 0 ? 0 : chosen);
}

void GuessPanel::moveFocus(PanelFocus to, int row) {
    // focus and focusRow are set first because placeRing() and focusLine() read them. The row must
    // lie within the column, since both use it as an index unchecked; for the buttons it is 0.
    focus = to;
    focusRow = row;
    placeRing();
    speak(focusLine());
}

void GuessPanel::showChoices() {
    // Runs hover() again at the last pointer place, so a row picked by key while the pointer is on
    // it keeps the hover colour.
    hover(pointer);
    placeTicks();
}

void GuessPanel::placeTicks() {
    if (likerChoice >= 0)
        likerTick.beside(kLikerColumnX, rowY(likerChoice));
    else
        likerTick.hide();
    if (likedChoice >= 0)
        likedTick.beside(kLikedColumnX, rowY(likedChoice));
    else
        likedTick.hide();
}

void GuessPanel::placeRing() {
    switch (focus) {
    case PanelFocus::Liker:
    case PanelFocus::Liked: {
        const float x = columnX(focus);
        const TextSprite* row =
            focus == PanelFocus::Liker ? likerRows[focusRow].get() : likedRows[focusRow].get();
        // The line follows the width of the name as drawn. With the row dropped the width is 0 and
        // a stub of 8 units, the two overhangs, is left.
        const float width = row ? row->font->widthOf(names[focusRow], kRowSize) : 0;
        // For the top row the line is centred on 200 - 46 = 154, above the next row's hit band,
        // which ends at 151.75.
        ring.under(x - kUnderlineOverhang, x + width + kUnderlineOverhang,
                   rowY(focusRow) + kUnderlineY);
        break;
    }
    case PanelFocus::Cancel:
        ring.around(cancel);
        break;
    case PanelFocus::Confirm:
        ring.around(confirm);
        break;
    case PanelFocus::None:
        ring.hide();
        break;
    }
}
