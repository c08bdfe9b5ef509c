#include "game/GuessPanel.h"

#include "game/Hits.h"
#include "game/Layout.h"
#include "media/Font.h"

namespace {

// Row colours: red, green, blue, alpha.
const float kHovered[4] = {0.8f, 0.8f, 0, 1};
const float kChosen[4] = {0, 0, 1, 1};
const float kPlain[4] = {0, 0, 0, 1};

std::unique_ptr<TextSprite> makeRow(const char* text, float x, float y) {
    auto row = std::make_unique<TextSprite>(defaultFont);
    row->setColour(kPlain);
    row->scaleX = row->scaleY = row->scaleZ = kRowSize;
    row->setText("%s", text);
    row->x = x;
    row->y = y;
    row->z = 0;
    return row;
}

}  // namespace

void GuessPanel::layOut() {
    place(chooseBox, kChooseBox);
    place(confirm, kConfirm);
    place(cancel, kCancel);
}

void GuessPanel::makeRows(const Character cast[kCastSize]) {
    for (int i = 0; i < kCastSize; ++i) {
        const float y = kFirstRowY - kRowStep * i;
        likerRows[i] = makeRow(cast[i].name, kLikerColumnX, y);
        likedRows[i] = makeRow(cast[i].name, kLikedColumnX, y);
    }
    likerRows[kNoOne] = makeRow("No one", kLikerColumnX, kFirstRowY - kRowStep * kNoOne);
}

void GuessPanel::dropRows() {
    for (auto& row : likerRows) row.reset();
    for (auto& row : likedRows) row.reset();
}

void GuessPanel::open() { likerChoice = likedChoice = -1; }

bool GuessPanel::canConfirm() const { return likerChoice > -1 && likedChoice > -1; }

void GuessPanel::draw() {
    chooseBox.draw();
    for (auto& row : likerRows)
        if (row) row->draw();
    for (auto& row : likedRows)
        if (row) row->draw();
    cancel.draw();
    confirm.draw();
}

bool GuessPanel::hover(Point3 p) {
    bool changed = false;
    auto show = [&changed](Sprite& sprite, auto paint) {
        const SpriteLook before = sprite.look();
        paint(sprite);
        if (sprite.look() != before) changed = true;
    };
    auto colourRow = [&](TextSprite& row, int index, int choice) {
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
    for (int i = 0; i < kLikerRowCount; ++i)
        if (likerRows[i] && hitNameRow(p, *likerRows[i])) likerChoice = i;
    for (int i = 0; i < kCastSize; ++i)
        if (likedRows[i] && hitNameRow(p, *likedRows[i])) likedChoice = i;
    if (hitSprite(p, confirm) && canConfirm()) return PanelClick::Confirm;
    if (hitSprite(p, cancel)) return PanelClick::Cancel;
    return PanelClick::Nothing;
}
