#pragma once

#include <GL/gl.h>

// 128 ready-to-draw characters (codes 0 to 127) rendered from a TrueType file:
// a texture and a display list each; list listBase + c draws code c and moves the pen.
class Font {
public:
    // Needs a current GL context. Reports failures on standard output and always
    // yields a usable font, whose lists may be empty.
    Font(const char* path, int size);

    // The smallest power of two at least the requested size (1 for sizes of 1 or less).
    float size;
    // textures[c] is the texture of code c; 128 names, owned.
    GLuint* textures;
    GLuint listBase;
};
