/*
 * Fills a sprite from one layout record.
 */
#include "media/Placement.h"

#include "media/Sprite.h"

void place(Sprite& sprite, const Placement& placement) {
    // Must come first: done later, it would wipe the values set below.
    sprite = Sprite();
    sprite.setImage(placement.picture);
    sprite.scaleX = placement.width;
    sprite.scaleY = placement.height;
    sprite.scaleZ = placement.depth;
    sprite.x = placement.x;
    sprite.y = placement.y;
    sprite.z = 0;
}
