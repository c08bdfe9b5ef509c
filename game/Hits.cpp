/*
 * Tests a point against upright boxes with inclusive edges, using x and y and leaving z out.
 */
#include "game/Hits.h"

#include "game/Layout.h"
#include "media/TextSprite.h"

bool hitSprite(Point3 p, const Sprite& sprite) {
    const float halfW = sprite.scaleX / 2, halfH = sprite.scaleY / 2;
    const bool acrossX = sprite.x - halfW <= p.x && p.x <= sprite.x + halfW;
    const bool acrossY = sprite.y - halfH <= p.y && p.y <= sprite.y + halfH;
    return acrossX && acrossY;
}

bool hitNameRow(Point3 p, const TextSprite& row) {
    // y runs upward, so the larger factor gives the lower edge: a row at y 200 with scale 25 is
    // hit from 156.25 to 191.75.
    const float s = row.scaleY;
    return row.x - kRowHitLeft <= p.x && p.x <= row.x + kRowHitRight &&
           row.y - kRowHitBottom * s <= p.y && p.y <= row.y - kRowHitTop * s;
}
