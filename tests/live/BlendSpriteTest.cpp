/*
 * Steps a BlendInterval by hand through a sprite's setter, checking that x changes only from
 * start() on.
 */
#include "anim/BlendInterval.h"
#include "media/Sprite.h"

#include "support/GlContext.h"

#include <gtest/gtest.h>

namespace {

using BlendSpriteTest = GlTest;

// The conversation sheet's slide in: x from -800 to 0 over 2 s through Sprite::setX.
TEST_F(BlendSpriteTest, SlidesASpritesXAndTouchesNothingElse) {
    Sprite sprite;
    sprite.x = -8000;
    sprite.y = 75;
    BlendInterval<Sprite, float> slide(&sprite, &Sprite::setX, 2.0f, -800.0f, 0.0f, nullptr);
    EXPECT_EQ(sprite.x, -8000) << "building writes nothing";

    slide.start();
    EXPECT_EQ(sprite.x, -800);
    // Each half second covers 200 of the 800 units, so the fourth step arrives; the fifth still
    // returns true with x held at 0.
    const float expected[] = {-600, -400, -200, 0, 0};
    for (float x : expected) {
        EXPECT_TRUE(slide.step(0.5f));
        EXPECT_EQ(sprite.x, x);
    }
    EXPECT_TRUE(slide.done);
    EXPECT_FALSE(slide.step(0.5f));
    EXPECT_EQ(sprite.x, 0);
    EXPECT_EQ(sprite.y, 75);
    EXPECT_EQ(sprite.color[3], 1);
}

}  // namespace
