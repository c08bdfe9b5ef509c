#include "media/Font.h"

// Placeholder until the glyph builder lands: names and empty lists, so text draws nothing.
Font::Font(const char*, int requested) : size(1), textures(new GLuint[128]), listBase(glGenLists(128)) {
    while (size < requested) size *= 2;
    glGenTextures(128, textures);
}
