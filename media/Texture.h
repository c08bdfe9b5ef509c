#pragma once

#include <GL/gl.h>

// One image file turned into a GL texture. Made by getTexture, shared by every sprite
// that shows the same path, and never freed.
struct Texture {
    // Loads path into a new GL texture, top row first. Returns the GL name, or -1.
    GLuint load(const char* path);
    // Called when a sprite drops the record; textures stay for the whole run.
    void release();

    // All bits set (-1) while the image has not loaded.
    GLuint id = static_cast<GLuint>(-1);
    // Lookups that returned this record; never decreases.
    int refCount = 1;
    // The caller's path text, set only once the load succeeded; not owned.
    const char* path = nullptr;
};
