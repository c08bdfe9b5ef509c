#pragma once

#include <GL/gl.h>

#include <cstdint>

#include "media/PictureSize.h"

// One picture of the game as GL textures: its 1x file, loaded once and kept for the whole
// run, and at most one other version of it, sharper or smaller, for the size the sprites
// draw it at (fit). Made by getTexture, shared by every sprite that shows the same path,
// and never freed.
struct Texture {
    // The longest side a picture keeps: the largest the game ships, the 4x full-screen
    // pictures, is 4096 pixels a side. A larger picture, or one larger than
    // GL_MAX_TEXTURE_SIZE, is scaled down to fit, its aspect kept, and says so in one line.
    static constexpr int kLargestSide = 4096;
    // The most pixels a picture may have to be decoded at all, 8192 by 8192: decoding it
    // takes a few seconds and, for the moment, up to 256 MiB (its RGBA bytes at full
    // size); it is then scaled down as above. A larger one is refused from its header,
    // before any decoding.
    static constexpr long kMostSide = 8192;
    static constexpr long kMostPixels = kMostSide * kMostSide;
    // The largest picture file read, in bytes; a larger one is refused unread.
    static constexpr std::int64_t kLargestFile = 64LL * 1024 * 1024;
    // The versions of a picture, numbered by the power of two of their scale: 0 is the 1x
    // file (`path`), made for the 800 by 600 window; 1 and 2 are the files of the same
    // name in the folders 2x/ and 4x/ beside it, of twice and four times its pixels a
    // side; -1 to -3 are the 1x file halved one to three times, for smaller windows.
    static constexpr int kSmallestVersion = -3;
    static constexpr int kLargestVersion = 2;

    // Loads path, the 1x file, into a new GL texture, top row first. The file's content
    // (its first bytes), not its name, says whether it is a PNG or a JPEG; anything else
    // is refused. Returns the GL name, or -1.
    GLuint load(const char* path);
    // Loads the 1x picture again from the path it loaded from, into a new GL name, for a
    // GL context that replaced the one the old names belonged to: the old names are
    // forgotten, not deleted, as they went with their context, and the next fit loads
    // its version again. Returns the new name, or -1, also where the picture never loaded.
    GLuint reload();

    // Makes `id` the version to draw at `width` by `height` window pixels: the smallest at
    // least that large each way, of those GL takes, else the largest. A larger version
    // whose file is missing is skipped without a word (or, where the platform fetches it,
    // until it arrives); one that fails to load says so in one line, as any picture does,
    // and is skipped too; neither is tried again. The
    // version drawn before is freed, unless it is the 1x. Needs a current GL context when
    // the version changes. Answers whether `id` changed; never for a picture that didn't
    // load.
    bool fit(float width, float height);
    // Draws the 1x again and frees any other version.
    void dropVersion();
    // Versions whose file was being fetched are tried again at the next fit.
    void stopWaiting() { waiting = 0; }
    // The bytes of texels this picture holds in GL: its 1x and any other version.
    std::int64_t bytes() const;

    // The GL name to draw: the 1x's (`base`) or the other version's. All bits set (-1)
    // while the image has not loaded.
    GLuint id = static_cast<GLuint>(-1);
    // The 1x's GL name, -1 until it loaded; kept for the whole run.
    GLuint base = static_cast<GLuint>(-1);
    // The version `id` shows.
    int version = 0;
    // Lookups that returned this record; never decreases. Nothing in the game acts on it:
    // it is the cache's account of how often each picture is asked for (a hovered button
    // asks again on every mouse move).
    int refCount = 1;
    // The caller's path text, set only once the load succeeded; not owned.
    const char* path = nullptr;
    // True once loaded when every pixel of the version drawn is fully opaque (any JPEG; a
    // PNG without transparency): blending it at full alpha gives the picture itself, so
    // sprites skip blending, which costs a software renderer a read of every pixel beneath.
    bool opaque = false;
    // The 1x's size in texels, as uploaded; 0 by 0 until it loaded.
    PictureSize size;
    // Whether a sprite drew this picture since watchPictureUse cleared it (TextureCache.h).
    bool seen = false;

private:
    // The version's bit in `unavailable`.
    static unsigned versionBit(int version) { return 1u << (version - kSmallestVersion); }
    // The largest version whose sides GL takes, found when the 1x loaded.
    int largestVersion = 0;
    // Versions that failed to load or have no file, one bit each (versionBit).
    unsigned unavailable = 0;
    // Versions whose file is being fetched (fetchPicture, TextureCache.h).
    unsigned waiting = 0;
    bool baseOpaque = false;
    // Bytes of texels of the 1x and of the other version.
    std::int64_t baseBytes = 0;
    std::int64_t versionBytes = 0;
};
