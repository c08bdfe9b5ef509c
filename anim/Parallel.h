#pragma once

#include "anim/Interval.h"

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

// Runs its children side by side, each stepped by the whole dt, until its own clock passes
// the longest child's length. On that last step every child is still stepped, so the
// longest one receives its final step and writes its end value.
class Parallel : public Interval {
public:
    // The children, as pointers to intervals of any class, ended by a null pointer; none
    // may belong to another container, and nothing after the null is read. The parallel
    // owns them from now on. Each is converted to Interval* by the compiler, so anything
    // else is refused when it builds.
    template <
        class... Children,
        class = std::enable_if_t<std::conjunction_v<std::is_convertible<Children, Interval*>...>>>
    explicit Parallel(Children... children)
        : Parallel(std::initializer_list<Interval*>{children...}) {}
    explicit Parallel(std::initializer_list<Interval*> children);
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
