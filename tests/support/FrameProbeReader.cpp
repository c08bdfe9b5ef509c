#include "support/FrameProbeReader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/FrameProbeCounters.h"
#include "support/Polling.h"
#include "support/Preload.h"

namespace {

FrameProbeReader::Clock::time_point fromNs(std::int64_t ns) {
    return FrameProbeReader::Clock::time_point(std::chrono::nanoseconds(ns));
}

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
    if (ftruncate(fd, sizeof(FrameProbeCounters)) == 0)
        mapped =
            mmap(nullptr, sizeof(FrameProbeCounters), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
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
    if (!counters_ || __atomic_load_n(&counters_->magic, __ATOMIC_ACQUIRE) != FRAME_PROBE_MAGIC)
        return counts;
    counts.attached = true;
    counts.countsAllocations = load(counters_->countsAllocations) != 0;
    counts.started = fromNs(load(counters_->startNs));
    counts.swaps = load(counters_->swaps);
    counts.firstSwap = fromNs(load(counters_->firstSwapNs));
    counts.lastSwap = fromNs(load(counters_->lastSwapNs));
    counts.ownAllocations = load(counters_->ownAllocations);
    counts.otherAllocations = load(counters_->otherAllocations);
    return counts;
}

bool FrameProbeReader::waitForSwaps(std::uint64_t count, std::chrono::milliseconds timeout) const {
    return pollUntil([&] { return swaps() >= count; }, timeout);
}
