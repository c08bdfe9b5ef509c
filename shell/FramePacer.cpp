/*
 * Keeps one absolute deadline that each due tick moves on.
 */
#include "shell/FramePacer.h"

FramePacer::FramePacer(std::int64_t periodNanos) : period_(periodNanos) {}

bool FramePacer::tickDue(std::int64_t now) {
    if (deadline_ != 0 && now < deadline_) return false;
    // With period 10 and deadline 100, a tick at 104 sets 110, but one at 112 sets 122.
    if (deadline_ == 0 || now - deadline_ >= period_)
        deadline_ = now + period_;
    else
        deadline_ += period_;
    return true;
}

std::int64_t FramePacer::timeToDeadline(std::int64_t now) const {
    return deadline_ == 0 || now >= deadline_ ? 0 : deadline_ - now;
}

void FramePacer::setPeriod(std::int64_t periodNanos) {
    period_ = periodNanos;
    deadline_ = 0;
}
