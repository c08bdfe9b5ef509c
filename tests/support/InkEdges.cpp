/*
 * Counts ink and edge pixels in two sources, a screenshot's rectangle and text that FreeType
 * renders into a coverage buffer. Both are first turned into inkness values from 0 for ground to 1
 * for ink, then go through the same count, so their results can be compared. A failure to open the
 * font, or a rectangle without contrast, gives zero counts.
 */
#include "support/InkEdges.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace {

int brightness(Rgb c) { return (c.r + c.g + c.b) / 3; }

// Inkness of 0.2 or less is ground and counts as neither. In FreeType's coverage of 0 to 255, ink
// starts at 204 and edges run from 52 to 203.
InkEdges count(const std::vector<double>& inkness) {
    InkEdges found;
    for (const double t : inkness) {
        if (t >= 0.8)
            ++found.ink;
        else if (t > 0.2)
            ++found.edges;
    }
    return found;
}

}  // namespace

InkEdges inkEdgesOf(const Screenshot& shot, int x0, int y0, int x1, int y1) {
    std::vector<int> levels;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) levels.push_back(brightness(shot.pixel(x, y)));
    // A rectangle with x1 < x0 or y1 < y0 has no pixels, and sorted.front() below needs at least
    // one.
    if (levels.empty()) return InkEdges();
    std::vector<int> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double ink = sorted.front();
    // With 100 pixels this is sorted[90], so up to nine stray brighter pixels don't move the
    // ground.
    const double ground = sorted[sorted.size() * 9 / 10];
    // A flat rectangle has no letters to measure, and the division below would be by zero.
    if (ground <= ink) return InkEdges();
    std::vector<double> inkness;
    inkness.reserve(levels.size());
    // With ink 20 and ground 220, level 60 gives 0.8 and is ink, while level 180 gives 0.2 and is
    // ground. Pixels brighter than the ground go below 0.
    for (const int level : levels) inkness.push_back((ground - level) / (ground - ink));
    return count(inkness);
}

InkEdges freeTypeInkEdges(const std::string& fontPath, const std::vector<std::string>& lines,
                          double points, int lineStep) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) return InkEdges();
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return InkEdges();
    }
    // FreeType takes sizes in 64ths of a point: 12 points become 768, which at 96 dpi is 16
    // pixels.
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(points * 64));
    FT_Set_Char_Size(face, size, size, 96, 96);
    // Room for every line, its letters' coverage laid over one another where they meet.
    const int width = static_cast<int>(points * 2) * 40, height = lineStep * (lines.size() + 1);
    std::vector<unsigned char> coverage(static_cast<size_t>(width) * height, 0);
    int baseline = lineStep;
    for (const std::string& line : lines) {
        int pen = static_cast<int>(points);
        // Unsigned, so that a byte above 127 doesn't become a negative character code. Each byte
        // is looked up as one character.
        for (const unsigned char code : line) {
            if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = face->glyph;
            for (unsigned row = 0; row < glyph->bitmap.rows; ++row)
                for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                    const int x = pen + glyph->bitmap_left + static_cast<int>(column);
                    // bitmap_top is the height of the bitmap's top row above the baseline, while y
                    // grows downwards, hence the subtraction.
                    const int y = baseline - glyph->bitmap_top + static_cast<int>(row);
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    unsigned char& at = coverage[static_cast<size_t>(y) * width + x];
                    // The larger coverage wins where glyph boxes overlap, so one letter's empty
                    // margin doesn't erase its neighbour's ink.
                    at = std::max(at, glyph->bitmap.buffer[row * glyph->bitmap.pitch + column]);
                }
            // The advance is in 64ths of a pixel; the shift drops the fraction, so letters start
            // on whole pixels.
            pen += static_cast<int>(glyph->advance.x >> 6);
        }
        baseline += lineStep;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    std::vector<double> inkness;
    inkness.reserve(coverage.size());
    for (const unsigned char c : coverage) inkness.push_back(c / 255.0);
    return count(inkness);
}
