#pragma once

#include "anim/BlendCurve.h"
#include "anim/Interval.h"

#include <memory>

// Moves one property of a target from `from` to `to` in proportion to its clock: after
// every change of the clock it hands the value for the current time to the target's
// setter. The game slides sprites with setX and fades them with setAlpha.
template <class Target, class Value>
class BlendInterval : public Interval {
public:
    using Setter = void (Target::*)(Value);
    using Getter = Value (Target::*)() const;

    // target: not owned, must outlive the blend. duration: seconds, positive.
    // curve: may be null for a linear blend; owned by the blend from now on.
    // Writes nothing to the target.
    BlendInterval(Target* target, Setter setter, float duration, Value from, Value to,
                  BlendCurve<Target, Value>* curve)
        : Interval(duration, 1),
          target(target),
          setter(setter),
          from(from),
          getter(nullptr),
          fromTarget(false),
          // Set here too, so that finishing a blend that was never started writes `to`.
          delta(to - from),
          to(to),
          curve(curve) {}

    // Leaves the target's property at its last written value.
    ~BlendInterval() override {}

    // The target jumps to the value at the start of the play (`to` when playing backwards).
    void start() override {
        Interval::start();
        if (fromTarget) from = (target->*getter)();
        delta = to - from;
        apply();
    }

    void finish() override {
        Interval::finish();
        apply();
    }

    bool step(float dt) override {
        if (!Interval::step(dt)) return false;
        apply();
        return true;
    }

    // Writes the value for the current time to the target.
    void apply() {
        float progress;
        if (duration > 0)
            progress = time / duration;
        else
            // A blend of no length sits at the end of its direction of play.
            progress = rate < 0 ? 0.0f : 1.0f;
        if (curve) progress = curve->map(progress, this);
        Value value = from + delta * progress;
        (target->*setter)(value);
    }

    Target* target;
    Setter setter;
    Value from;
    // Source of `from` at start() when fromTarget is set; null otherwise.
    Getter getter;
    bool fromTarget;
    // `to` minus `from`, taken again at every start().
    Value delta;
    Value to;
    std::unique_ptr<BlendCurve<Target, Value>> curve;
};
