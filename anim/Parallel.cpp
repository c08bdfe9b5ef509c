/*
 * Keeps a group of owned intervals on one shared clock: the constructor sizes that clock to the
 * longest child, and start, finish and step move it first, then pass the call on to the children.
 */
#include "anim/Parallel.h"

Parallel::Parallel(std::initializer_list<Interval*> list) : Interval(0, 1) {
    for (Interval* child : list) {
        if (!child) break;
        children.emplace_back(child);
        float length = child->playLength();
        if (length > duration) duration = length;
    }
}

Parallel::~Parallel() {
    for (std::unique_ptr<Interval>& child : children) child.reset();
}

void Parallel::start() {
    Interval::start();
    for (std::unique_ptr<Interval>& child : children) child->start();
}

void Parallel::finish() {
    Interval::finish();
    // A blend that ended earlier is skipped, so it does not write its end value again.
    for (std::unique_ptr<Interval>& child : children)
        if (!child->done) child->finish();
}

bool Parallel::step(float dt) {
    rate = 1;
    int wrapsBefore = playsCompleted;
    if (!Interval::step(dt)) return false;
    // The parallel's own clock wrapped into a further play: the children play again.
    if (playsCompleted != wrapsBefore)
        for (std::unique_ptr<Interval>& child : children) child->start();
    for (std::unique_ptr<Interval>& child : children) child->step(dt);
    return true;
}
