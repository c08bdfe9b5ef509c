#include "anim/Sequence.h"

Sequence::Sequence(std::initializer_list<Interval*> list) : Interval(0, 1), current(0) {
    for (Interval* child : list) {
        if (!child) break;
        children.emplace_back(child);
        duration = duration + child->playLength();
    }
}

Sequence::~Sequence() {
    for (std::unique_ptr<Interval>& child : children) child.reset();
}

void Sequence::start() {
    if (children.empty()) return;
    Interval::start();
    current = 0;
    children[0]->start();
}

void Sequence::finish() {
    Interval::finish();
    finishRest();
}

void Sequence::finishRest() {
    for (int i = current; i < count(); ++i) children[i]->finish();
}

bool Sequence::step(float dt) {
    // Each pass is one play of the sequence; a play that ends with plays still to run
    // starts the next one and carries the overshoot into it.
    for (;;) {
        if (paused || done || playsLeft == 0) return false;
        if (current >= count()) return false;
        if (dt > 0) stepChildren(dt);
        time = time + dt;
        if (!(time > duration) && current < count()) return true;

        if (current < count()) {
            // The clock ran out while children were still to come. The duration is the
            // sum of the children's play lengths, each rounded to a 32-bit float, so the
            // sequence's own clock can pass it while the last child is a few microseconds
            // short of its end. Finish the children not yet passed, so their calls are
            // made and their blends land on their end values.
            finishRest();
            current = count();
        }

        if (playsLeft > 0) --playsLeft;
        // Restarting a sequence of no length would hand the same time on again forever,
        // so such a sequence ends its play instead.
        if (playsLeft == 0 || !(duration > 0)) {
            playsLeft = 0;
            done = true;
            time = duration;
            return true;
        }
        current = 0;
        children[0]->start();
        dt = time - duration;
        time = 0;
    }
}

void Sequence::stepChildren(float dt) {
    float left = dt;
    for (;;) {
        Interval* child = children[current].get();
        // Taken before the step: a child that lands exactly on its end is passed although
        // its own strict end has not been crossed.
        float toEnd = child->timeToEnd();
        child->step(left);
        if (left < toEnd) return;
        ++current;
        if (current >= count()) return;
        children[current]->start();
        left = left - toEnd;
        if (!(left > 0)) return;
    }
}
