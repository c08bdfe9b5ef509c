#pragma once

#include "anim/Interval.h"

// Like Func, for an operation taking one argument fixed at construction: the game plays a
// named sound at a point of an animation this way.
template <class Target, class Argument, class Result = void>
class Func1 : public Interval {
public:
    // The method's result, if any, is ignored.
    using Method = Result (Target::*)(Argument);

    // target: not owned, must outlive the interval. argument: passed as given on every
    // call, never copied behind a pointer; the game passes string literals.
    Func1(Target* target, Method method, Argument argument)
        : Interval(0, 1), target(target), argument(argument), method(method) {}

    void finish() override {
        if (!done) (target->*method)(argument);
        Interval::finish();
    }

    bool step(float dt) override {
        if (!Interval::step(dt)) return false;
        (target->*method)(argument);
        return true;
    }

    Target* target;
    Argument argument;
    Method method;
};
