#pragma once

#include "anim/Interval.h"

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

// Runs its children one after another. When a child ends part-way through a step, the
// time left over goes to the next child in the same step, so chained children neither
// lose nor gain time and children of length 0 run on the frame the sequence reaches them.
// The sequence's own clock advances by the plain dt; its rate is not read. A play ends
// when the last child is passed or the clock passes the duration, whichever comes first;
// children not yet passed then are finished, so their calls are made and their blends
// land on their end values.
class Sequence : public Interval {
public:
    // The children in running order, as pointers to intervals of any class, ended by a
    // null pointer; none may belong to another container, and nothing after the null is
    // read. The sequence owns them from now on. Each is converted to Interval* by the
    // compiler, so anything else is refused when it builds.
    template <
        class... Children,
        class = std::enable_if_t<std::conjunction_v<std::is_convertible<Children, Interval*>...>>>
    explicit Sequence(Children... children)
        : Sequence(std::initializer_list<Interval*>{children...}) {}
    explicit Sequence(std::initializer_list<Interval*> children);
    // Deletes the children in running order; finishes nothing, so no call is made.
    ~Sequence() override;

    // Starts the first child; the others start when the sequence reaches them.
    void start() override;
    // Finishes every child from the current one on, in order, started or not.
    void finish() override;
    bool step(float dt) override;

    // Filled by the constructor only, so that running allocates nothing.
    std::vector<std::unique_ptr<Interval>> children;
    // Index of the child now running; equals the number of children once all are passed.
    int current;

private:
    int count() const { return static_cast<int>(children.size()); }
    // Finishes every child from the current one on, in order, started or not.
    void finishRest();
    // Hands dt to the current child and on along the list while time is left over.
    void stepChildren(float dt);
};
