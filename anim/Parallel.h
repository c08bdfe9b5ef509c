#pragma once

#include "anim/Interval.h"

#include <memory>
#include <vector>

// Runs its children side by side, each stepped by the whole dt, until its own clock passes
// the longest child's length. On that last step every child is still stepped, so the
// longest one receives its final step and writes its end value.
class Parallel : public Interval {
public:
    // The children as Interval pointers, ended by a null pointer; none may be null or
    // belong to another container. The parallel owns them from now on. Each is read as an
    // Interval*, which holds for every interval class because each has Interval as its
    // one and only base.
    explicit Parallel(Interval* first, ...);
    // Deletes the children in order; finishes nothing, so no call is made.
    ~Parallel() override;

    void start() override;
    // Finishes every child not yet done, in order.
    void finish() override;
    // Plays at rate 1 always: the rate is reset on every step.
    bool step(float dt) override;

    // Filled by the constructor only, so that running allocates nothing.
    std::vector<std::unique_ptr<Interval>> children;
};
