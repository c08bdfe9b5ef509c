#pragma once

// The counters that the frame probe (FrameProbe.c, preloaded into a running program)
// keeps in a file mapped shared, so that a reader in another process sees them change
// while the program runs. Plain C, included by the probe and by the C++ reader
// (support/FrameProbeReader.h). Every field is written and read with the compiler's
// __atomic builtins, relaxed: each is a counter or a time on its own, and no reader
// needs one field to agree with another. The one exception is `swaps`, written with
// release and read with acquire, as it publishes the swap times and the picture counts
// of the first swap written before it.

#include <stdint.h>

// Set by the probe once it has mapped the file: a file still zero was never opened by a
// probe (the program has not started, or was started without it).
#define FRAME_PROBE_MAGIC 0x54574650524f4245ull  // "TWFPROBE"

// The swaps whose times the counters keep: at 60 frames a second, the last 17 seconds.
#define FRAME_PROBE_SWAP_TIMES 1024

struct FrameProbeCounters {
    uint64_t magic;
    // 1 when the probe counts heap allocations; 0 in a build that can't (under the
    // address sanitizer the allocator is not the C library's to wrap).
    uint64_t countsAllocations;
    // CLOCK_MONOTONIC nanoseconds when the probe's constructor ran: every library the
    // program links is loaded by then, and main has not started.
    int64_t startNs;
    // glXSwapBuffers calls returned so far, and CLOCK_MONOTONIC nanoseconds when the
    // first and the latest of them returned (0 before the first).
    uint64_t swaps;
    int64_t firstSwapNs;
    int64_t lastSwapNs;
    // Heap allocations (malloc, calloc, realloc, and the aligned ones) made by the
    // program's own code: called from the main executable, or from the C and C++ runtime
    // libraries on its behalf (operator new, std::string, strdup...).
    uint64_t ownAllocations;
    // Every other heap allocation: GL drivers, X, SDL, the decoders, the dynamic loader.
    uint64_t otherAllocations;

    // The last FRAME_PROBE_SWAP_TIMES swaps' CLOCK_MONOTONIC nanoseconds: swap number n
    // (counting from 0) at [n % FRAME_PROBE_SWAP_TIMES], written before `swaps` counts it.
    int64_t swapTimesNs[FRAME_PROBE_SWAP_TIMES];

    // Bytes of texels the program's 2D textures hold now: every level that glTexImage2D
    // gave a texture, its width by height by the bytes of a texel of its internal format
    // (RGB 3, RGBA 4, luminance and alpha 2, alpha 1), less the textures glDeleteTextures
    // deleted. What the program handed GL, not what a driver makes of it (Mesa may keep
    // RGB in 4 bytes).
    int64_t textureBytes;
    // glTexImage2D calls so far, and CLOCK_MONOTONIC nanoseconds when the latest returned.
    uint64_t textureUploads;
    int64_t lastUploadNs;
    // The size the latest glViewport call gave, and CLOCK_MONOTONIC nanoseconds when a
    // call last changed it.
    int64_t viewportWidth;
    int64_t viewportHeight;
    int64_t viewportChangedNs;

    // Picture files (.png, .jpg, .jpeg) opened so far, and of them those in a folder of
    // larger versions (2x/, 4x/); both again as they were when the first swap returned.
    uint64_t pictureOpens;
    uint64_t largerPictureOpens;
    uint64_t pictureOpensBeforeFirstSwap;
    uint64_t largerPictureOpensBeforeFirstSwap;
};

// The environment variable that names the counters file. Without it the probe counts
// into its own memory and nobody can read the figures.
#define FRAME_PROBE_FILE_VARIABLE "TATTLEWICK_PROBE_FILE"
