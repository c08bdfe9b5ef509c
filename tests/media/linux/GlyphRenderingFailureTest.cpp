// The font when FreeType can't render its glyphs. Linux only: the test stands in front of
// the shared FreeType the game loads, which the Windows build links statically.
#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <string>

#include <gtest/gtest.h>

#include "media/Font.h"
#include "support/GlContext.h"
#include "support/StdoutCapture.h"

// While set, FreeType fails to turn any glyph into a bitmap, as it does when it runs out
// of memory or meets an outline its rasteriser can't take. The font's own calls reach
// this definition, which stands in front of FreeType's.
bool failGlyphRendering = false;

extern "C" FT_Error FT_Glyph_To_Bitmap(FT_Glyph* glyph, FT_Render_Mode mode,
                                       const FT_Vector* origin, FT_Bool destroy) {
    if (failGlyphRendering) return FT_Err_Out_Of_Memory;
    using Render = FT_Error (*)(FT_Glyph*, FT_Render_Mode, const FT_Vector*, FT_Bool);
    static const auto freetype = reinterpret_cast<Render>(dlsym(RTLD_NEXT, "FT_Glyph_To_Bitmap"));
    return freetype(glyph, mode, origin, destroy);
}

namespace {

const char* const kFontPath = TATTLEWICK_DATA_DIR "/comic.ttf";

class GlyphRenderingFailureTest : public GlTest {};

TEST_F(GlyphRenderingFailureTest, GlyphsThatCantBeRenderedAreSaidAndLeftEmpty) {
    failGlyphRendering = true;
    StdoutCapture out;
    Font font(kFontPath, 32);
    const std::string said = out.finish();
    failGlyphRendering = false;
    EXPECT_EQ(said, "Font " + std::string(kFontPath) +
                        " is damaged: 128 of its 128 characters can't be rendered, so text may "
                        "not show\n");
    for (int code = 0; code < Font::kGlyphCount; ++code)
        EXPECT_EQ(font.base.cells[code].width * font.base.cells[code].rows, 0) << "code " << code;
}

}  // namespace
