#pragma once

#include <cstdint>

// The schedule of the main loop's ticks: one every period, on absolute deadlines, so
// the rate does not drift with the time each frame takes. Times are nanoseconds on
// the monotonic clock.
class FramePacer {
public:
    explicit FramePacer(std::int64_t periodNanos);

    // Whether a tick is due at `now`. A due tick sets the next deadline one period on;
    // when the tick comes a whole period or more late, one period after now instead, so
    // a late frame is followed by the usual spacing, not by a burst of frames catching up.
    bool tickDue(std::int64_t now);
    // Nanoseconds from now to the next deadline; 0 when a tick is due.
    std::int64_t timeToDeadline(std::int64_t now) const;
    // Starts the schedule again with another period; the next tick is due at once.
    void setPeriod(std::int64_t periodNanos);
    std::int64_t period() const { return period_; }

private:
    std::int64_t period_;
    // The next tick's time; 0 before the first tick, which is due at once.
    std::int64_t deadline_ = 0;
};
