#pragma once

#include <GL/gl.h>

#include <cstdint>

#include "media/PictureSize.h"

// One image file turned into a GL texture. Made by getTexture, shared by every sprite
// that shows the same path, and never freed.
struct Texture {
    // The longest side a picture keeps: the window is 800 by 600 logical units and the
    // largest picture the game ships (the background) is 1024 by 1024, so this is twice
    // that. A larger picture, or one larger than GL_MAX_TEXTURE_SIZE, is scaled down to
    // fit, its aspect kept, and says so in one line.
    static constexpr int kLargestSide = 2048;
    // The most pixels a picture may have to be decoded at all, 8192 by 8192: decoding it
    // takes a few seconds and, for the moment, up to 256 MiB (its RGBA bytes at full
    // size); it is then scaled down as above. A larger one is refused from its header,
    // before any decoding.
    static constexpr long kMostSide = 8192;
    static constexpr long kMostPixels = kMostSide * kMostSide;
    // The largest picture file read, in bytes; a larger one is refused unread.
    static constexpr std::int64_t kLargestFile = 64LL * 1024 * 1024;

    // Loads path into a new GL texture, top row first. The file's content (its first
    // bytes), not its name, says whether it is a PNG or a JPEG; anything else is refused.
    // Returns the GL name, or -1.
    GLuint load(const char* path);
    // Loads the picture again from the path it loaded from, into a new GL name, for a GL
    // context that replaced the one the old name belonged to: the old name is forgotten,
    // not deleted, as it went with its context. Returns the new name, or -1, also where
    // the picture never loaded.
    GLuint reload();

    // All bits set (-1) while the image has not loaded.
    GLuint id = static_cast<GLuint>(-1);
    // Lookups that returned this record; never decreases. Nothing in the game acts on it:
    // it is the cache's account of how often each picture is asked for (a hovered button
    // asks again on every mouse move).
    int refCount = 1;
    // The caller's path text, set only once the load succeeded; not owned.
    const char* path = nullptr;
    // True once loaded when every pixel is fully opaque (any JPEG; a PNG without
    // transparency): blending it at full alpha gives the picture itself, so sprites skip
    // blending, which costs a software renderer a read of every pixel beneath.
    bool opaque = false;
};
