/*
 * Draws a named SVG from the art folder at the given size over a plain colour, by having
 * rsvg-convert write a temporary PNG and reading that back.
 */
#include "support/ArtRendering.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

Screenshot renderArt(const std::string& name, int width, int height, Rgb under) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", under.r, under.g, under.b);
    // The process id keeps test programs running at once from overwriting each other's picture.
    const std::string file = std::filesystem::temp_directory_path().string() + "/tattlewick-art-" +
                             std::to_string(::getpid()) + "-" + name + ".png";
    const std::string command = "rsvg-convert -w " + std::to_string(width) + " -h " +
                                std::to_string(height) + " -b '" + colour + "' '" +
                                TATTLEWICK_ART_DIR + "/" + name + ".svg' -o '" + file + "'";
    if (std::system(command.c_str()) != 0) {
        std::printf("renderArt: %s failed\n", command.c_str());
        return Screenshot();
    }
    Screenshot art = Screenshot::read(file);
    // With an error code, remove doesn't throw, so a file left behind can't cost the caller the
    // picture.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return art;
}
