#include "anim/Interval.h"

#include <cmath>

Interval::Interval(float duration, int plays)
    : duration(duration),
      time(0),
      rate(1),
      playsLeft(plays),
      playsCompleted(0),
      paused(false),
      done(false) {}

Interval::~Interval() {}

void Interval::start() {
    time = rate < 0 ? duration : 0;
    playsCompleted = 0;
    playsLeft = 1;
    paused = false;
    done = false;
}

void Interval::finish() {
    done = true;
    time = rate < 0 ? 0 : duration;
}

float Interval::playLength() const { return std::fabs(duration / rate); }

float Interval::timeToEnd() const {
    if (rate < 0) return -time / rate;
    return (duration - time) / rate;
}

bool Interval::step(float dt) {
    if (paused || done || playsLeft == 0) return false;
    time = time + dt * rate;
    if (rate < 0 && time < 0) return endPlay(true);
    if (time > duration) return endPlay(false);
    return true;
}

bool Interval::endPlay(bool atStart) {
    // A play of no length cannot wrap: no number of durations brings time back inside
    // it, so a repeating interval of length 0 ends like a single play instead.
    if (playsLeft == 1 || !(duration > 0)) {
        done = true;
        time = atStart ? 0 : duration;
        playsLeft = 0;
        return true;
    }
    if (playsLeft != -1) --playsLeft;
    ++playsCompleted;
    // Repeated subtraction, as one would wind a clock back; once time is so large that a
    // duration no longer changes it, the remainder is taken at once rather than looping.
    if (atStart) {
        while (time < 0) {
            float wound = time + duration;
            if (wound == time) {
                time = duration + std::fmod(time, duration);
                break;
            }
            time = wound;
        }
    } else {
        while (time > duration) {
            float wound = time - duration;
            if (wound == time) {
                time = std::fmod(time, duration);
                break;
            }
            time = wound;
        }
    }
    return true;
}
