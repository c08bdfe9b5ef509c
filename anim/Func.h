#pragma once

#include "anim/Interval.h"

// Calls an operation of the game at a point of an animation: on every step that advances
// its clock, or in finish() when it has not ended yet. Built with length 0, so inside a
// Sequence it calls once, on the frame the sequence reaches it. Destroying it calls nothing.
template <class Target, class Result = void>
class Func : public Interval {
public:
    // The method's result, if any, is ignored.
    using Method = Result (Target::*)();

    // target: not owned, must outlive the interval.
    Func(Target* target, Method method) : Interval(0, 1), target(target), method(method) {}

    void finish() override {
        if (!done) (target->*method)();
        Interval::finish();
    }

    bool step(float dt) override {
        if (!Interval::step(dt)) return false;
        (target->*method)();
        return true;
    }

    Target* target;
    Method method;
};
