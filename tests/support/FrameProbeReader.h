#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct FrameProbeCounters;

// Reads, at any moment, what the frame probe preloaded into a running program has counted:
// its swapped frames, when the first and the last ones were swapped, its heap allocations,
// the bytes its textures hold and the picture files it opened. The probe is
// the library tattlewick_frame_probe (bench/FrameProbe.c); it writes into a file that this
// reader makes, maps and removes. Give environment() to the program's start (see
// GameProcess::extraEnvironment), then read while it runs. One reader per program run.
class FrameProbeReader {
public:
    using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC, the probe's clock

    // What the probe has counted so far; all zero before the program has started.
    struct Counts {
        // True once a probe has opened the file: the program is running with it.
        bool attached = false;
        // False where the probe counts frames only (a build under the address sanitizer);
        // the allocation counts are then zero.
        bool countsAllocations = false;
        std::uint64_t swaps = 0;
        // When the probe's constructor ran (the program's libraries all loaded, main not yet
        // started), and when the first and the latest swap returned; the clock's epoch
        // when it has not happened yet.
        Clock::time_point started;
        Clock::time_point firstSwap;
        Clock::time_point lastSwap;
        // Heap allocations by the program's own code (called from its executable, or from
        // the C and C++ runtime libraries on its behalf), and by everyone else (GL
        // drivers, X, SDL, the decoders).
        std::uint64_t ownAllocations = 0;
        std::uint64_t otherAllocations = 0;
        // Bytes of texels the program's 2D textures hold now, as it handed them to
        // glTexImage2D, less those it deleted; its glTexImage2D calls so far, and when the
        // latest returned (the epoch before the first).
        std::int64_t textureBytes = 0;
        std::uint64_t textureUploads = 0;
        Clock::time_point lastUpload;
        // The size of the latest glViewport call, and when a call last changed it.
        int viewportWidth = 0;
        int viewportHeight = 0;
        Clock::time_point viewportChanged;
        // Picture files (.png, .jpg) opened so far, and of them those of a larger version
        // (in a 2x/ or 4x/ folder); both again up to the first swap.
        std::uint64_t pictureOpens = 0;
        std::uint64_t largerPictureOpens = 0;
        std::uint64_t pictureOpensBeforeFirstSwap = 0;
        std::uint64_t largerPictureOpensBeforeFirstSwap = 0;
    };

    // Makes and maps a fresh counters file in /tmp; ok() tells whether that worked.
    FrameProbeReader();
    // Unmaps and removes the file.
    ~FrameProbeReader();
    FrameProbeReader(const FrameProbeReader&) = delete;
    FrameProbeReader& operator=(const FrameProbeReader&) = delete;

    bool ok() const { return counters_ != nullptr; }
    // The counters file.
    const std::string& path() const { return path_; }
    // The probe library this build made (an absolute path).
    static std::string library();
    // The NAME=value entries that preload the probe into a program and point it at this
    // reader's file: LD_PRELOAD, TATTLEWICK_PROBE_FILE and, in a build under the address
    // sanitizer, an ASAN_OPTIONS that lets the probe come first.
    std::vector<std::string> environment() const;

    Counts read() const;
    // When the latest swaps returned, oldest first: every swap so far, or the last
    // FRAME_PROBE_SWAP_TIMES of them (bench/FrameProbeCounters.h: 17 s at 60 a second).
    std::vector<Clock::time_point> recentSwaps() const;
    // Shorthands for read().swaps and read().firstSwap.
    std::uint64_t swaps() const { return read().swaps; }
    Clock::time_point firstSwap() const { return read().firstSwap; }
    // Waits until the program has swapped at least `count` frames in all; false at the
    // deadline.
    bool waitForSwaps(std::uint64_t count, std::chrono::milliseconds timeout) const;

private:
    std::string path_;
    FrameProbeCounters* counters_ = nullptr;
};
