#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include "game/GivenNames.h"
#include "game/Layout.h"

namespace {

// Every name must fit the guess panel's right column: it is written at the column's left
// edge in the rows' text size, in glyphs rendered at 32 points and 96 dpi and scaled by
// the text size over 32, and must end inside the panel's box. A few units stay free for
// the box's outline.
TEST(GivenNamesFitTest, EveryNameFitsThePanelColumn) {
    constexpr double kRowScale = kRowSize, kFontSize = 32;
    const double kRoom = kChooseBox.x + kChooseBox.width / 2 - kLikedColumnX - 6;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(0, FT_Init_FreeType(&library));
    ASSERT_EQ(0, FT_New_Face(library, TATTLEWICK_DATA_DIR "/comic.ttf", 0, &face));
    FT_Set_Char_Size(face, 32 * 64, 32 * 64, 96, 96);
    for (const char* name : givenNames) {
        long pixels = 0;
        for (const char* c = name; *c; ++c) {
            ASSERT_EQ(0, FT_Load_Glyph(face,
                                       FT_Get_Char_Index(face, static_cast<unsigned char>(*c)), 0));
            pixels += face->glyph->advance.x >> 6;
        }
        EXPECT_LE(pixels * kRowScale / kFontSize, kRoom) << name;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace
