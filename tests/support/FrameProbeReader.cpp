/*
 * Shares a memory-mapped file with the probe inside a running program and reads its counters
 * without stopping it. The constructor makes and maps the file, environment() passes its path to
 * the program, and read() copies the counters out once the probe has written its magic number.
 * recentSwaps and waitForSwaps go through read(), so they see no swaps until then.
 */
#include "support/FrameProbeReader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "bench/FrameProbeCounters.h"
#include "support/Polling.h"
#include "support/Preload.h"

namespace {

FrameProbeReader::Clock::time_point fromNs(std::int64_t ns) {
    return FrameProbeReader::Clock::time_point(std::chrono::nanoseconds(ns));
}

// Relaxed is enough for a single field, which is read whole; the order between fields comes from
// the acquire loads of magic and swaps.
template <class T>
T load(const T& field) {
    return __atomic_load_n(&field, __ATOMIC_RELAXED);
}

}  // namespace

FrameProbeReader::FrameProbeReader() {
    char pattern[] = "/tmp/tattlewick-probe-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        std::printf("FrameProbeReader: can't make the counters file\n");
        return;
    }
    path_ = pattern;
    void* mapped = MAP_FAILED;
    // The new file has no bytes, and touching a mapping past the end of its file raises SIGBUS, so
    // it is grown first.
    if (ftruncate(fd, sizeof(FrameProbeCounters)) == 0)
        mapped =
            mmap(nullptr, sizeof(FrameProbeCounters), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // The mapping stays valid without the descriptor.
    close(fd);
    if (mapped == MAP_FAILED) {
        std::printf("FrameProbeReader: can't map %s\n", path_.c_str());
        return;
    }
    counters_ = static_cast<FrameProbeCounters*>(mapped);
}

FrameProbeReader::~FrameProbeReader() {
    if (counters_) munmap(counters_, sizeof(FrameProbeCounters));
    if (!path_.empty()) unlink(path_.c_str());
}

std::string FrameProbeReader::library() { return TATTLEWICK_FRAME_PROBE; }

std::vector<std::string> FrameProbeReader::environment() const {
    // The probe counts frames only under the sanitizers, whose allocator must see every block.
    std::vector<std::string> entries = preloadEnvironment(library());
    entries.push_back(std::string(FRAME_PROBE_FILE_VARIABLE) + "=" + path_);
    return entries;
}

FrameProbeReader::Counts FrameProbeReader::read() const {
    Counts counts;
    // Acquire keeps the loads below from moving ahead of this one.
    if (!counters_ || __atomic_load_n(&counters_->magic, __ATOMIC_ACQUIRE) != FRAME_PROBE_MAGIC)
        return counts;
    counts.attached = true;
    counts.countsAllocations = load(counters_->countsAllocations) != 0;
    counts.started = fromNs(load(counters_->startNs));
    // First: it publishes what the first swap noted.
    counts.swaps = __atomic_load_n(&counters_->swaps, __ATOMIC_ACQUIRE);
    counts.firstSwap = fromNs(load(counters_->firstSwapNs));
    counts.lastSwap = fromNs(load(counters_->lastSwapNs));
    counts.ownAllocations = load(counters_->ownAllocations);
    counts.otherAllocations = load(counters_->otherAllocations);
    counts.textureBytes = load(counters_->textureBytes);
    counts.textureUploads = load(counters_->textureUploads);
    counts.lastUpload = fromNs(load(counters_->lastUploadNs));
    counts.viewportWidth = static_cast<int>(load(counters_->viewportWidth));
    counts.viewportHeight = static_cast<int>(load(counters_->viewportHeight));
    counts.viewportChanged = fromNs(load(counters_->viewportChangedNs));
    counts.pictureOpens = load(counters_->pictureOpens);
    counts.largerPictureOpens = load(counters_->largerPictureOpens);
    counts.pictureOpensBeforeFirstSwap = load(counters_->pictureOpensBeforeFirstSwap);
    counts.largerPictureOpensBeforeFirstSwap = load(counters_->largerPictureOpensBeforeFirstSwap);
    return counts;
}

std::vector<FrameProbeReader::Clock::time_point> FrameProbeReader::recentSwaps() const {
    std::vector<Clock::time_point> times;
    // Covers a failed mapping too, since read() then leaves `attached` false.
    if (!read().attached) return times;
    const std::uint64_t kept = FRAME_PROBE_SWAP_TIMES;
    const std::uint64_t swaps = __atomic_load_n(&counters_->swaps, __ATOMIC_ACQUIRE);
    // Swap n sits in slot n % kept, so only the last `kept` are still there: after kept + 10
    // swaps, reading starts at swap 10.
    const std::uint64_t first = swaps > kept ? swaps - kept : 0;
    for (std::uint64_t n = first; n < swaps; ++n)
        times.push_back(fromNs(load(counters_->swapTimesNs[n % kept])));
    // The slots of the oldest may have taken swaps made while they were read.
    const std::uint64_t now = __atomic_load_n(&counters_->swaps, __ATOMIC_ACQUIRE);
    // If the count has gone on to kept + 13 by now, swaps 10, 11 and 12 have lost their slots, and
    // the first three times are dropped.
    const std::uint64_t overwritten =
        now > first + kept ? std::min<std::uint64_t>(now - first - kept, times.size()) : 0;
    times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(overwritten));
    return times;
}

bool FrameProbeReader::waitForSwaps(std::uint64_t count, std::chrono::milliseconds timeout) const {
    return pollUntil([&] { return swaps() >= count; }, timeout);
}
