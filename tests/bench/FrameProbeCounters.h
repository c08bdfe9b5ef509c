#pragma once

// The counters that the frame probe (FrameProbe.c, preloaded into a running program)
// keeps in a file mapped shared, so that a reader in another process sees them change
// while the program runs. Plain C, included by the probe and by the C++ reader
// (support/FrameProbeReader.h). Every field is written and read with the compiler's
// __atomic builtins, relaxed: each is a counter or a time on its own, and no reader
// needs one field to agree with another.

#include <stdint.h>

// Set by the probe once it has mapped the file: a file still zero was never opened by a
// probe (the program has not started, or was started without it).
#define FRAME_PROBE_MAGIC 0x54574650524f4245ull  // "TWFPROBE"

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
};

// The environment variable that names the counters file. Without it the probe counts
// into its own memory and nobody can read the figures.
#define FRAME_PROBE_FILE_VARIABLE "TATTLEWICK_PROBE_FILE"
