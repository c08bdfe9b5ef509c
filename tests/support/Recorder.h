#pragma once

#include "anim/Interval.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

// One thing a target saw: a setter call with its value, or a member call (value 0).
struct Event {
    std::string what;
    float value;
};

inline bool operator==(const Event& a, const Event& b) {
    return a.what == b.what && a.value == b.value;
}

inline std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << e.what << '(' << std::setprecision(9) << e.value << ')';
}

using Events = std::vector<Event>;

// Shared by all targets of one test, so that the order of calls across targets shows.
struct EventLog {
    Events events;

    Events take() {
        Events out;
        out.swap(events);
        return out;
    }
};

// Stands in for a sprite: a named float property pair whose setters record.
class Prop {
public:
    Prop(const char* name, EventLog* log) : name(name), log(log) {}

    void setX(float v) {
        x = v;
        log->events.push_back({name + ".x", v});
    }
    void setAlpha(float a) {
        alpha = a;
        log->events.push_back({name + ".alpha", a});
    }
    float getX() const { return x; }

    std::string name;
    EventLog* log;
    float x = 0;
    float alpha = 0;
};

// Stands in for the live screen: the operations that animations call record.
class Game {
public:
    explicit Game(EventLog* log) : log(log) {}

    void nextTurn() { log->events.push_back({"nextTurn", 0}); }
    void finishRound() { log->events.push_back({"finishRound", 0}); }
    void playSound(const char* name) {
        lastSound = name;
        log->events.push_back({std::string("playSound ") + name, 0});
    }
    // As a cue with a mutable argument calls it.
    void playSound(char* name) { playSound(const_cast<const char*>(name)); }
    // A result that the calling interval ignores.
    int score() {
        log->events.push_back({"score", 0});
        return 42;
    }

    EventLog* log;
    const char* lastSound = nullptr;
};

inline Event call(const char* what) { return {what, 0}; }

// One line of a table of steps: an operation on the interval under test and what must
// hold after it.
enum class Op { Start, Step, Finish };

struct Row {
    Op op;
    float dt;
    // Checked for Step only.
    bool result;
    float time;
    bool done;
    // Everything the targets saw during the operation, in order.
    Events events;
};

inline Row startRow(float time, Events events) { return {Op::Start, 0, true, time, false, events}; }
inline Row stepRow(float dt, bool result, float time, bool done, Events events) {
    return {Op::Step, dt, result, time, done, events};
}
inline Row finishRow(float time, Events events) {
    return {Op::Finish, 0, true, time, true, events};
}

inline void runRows(Interval& interval, EventLog& log, const std::vector<Row>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i + 1));
        switch (row.op) {
        case Op::Start:
            interval.start();
            break;
        case Op::Step:
            EXPECT_EQ(interval.step(row.dt), row.result);
            break;
        case Op::Finish:
            interval.finish();
            break;
        }
        EXPECT_EQ(interval.time, row.time);
        EXPECT_EQ(interval.done, row.done);
        EXPECT_EQ(log.take(), row.events);
    }
}

// The targets of one tree under test, all recording into one log.
struct Targets {
    EventLog log;
    Prop a{"a", &log};
    Prop b{"b", &log};
    Game game{&log};
};

// A wait that tells when it is deleted, to see that a tree frees every interval in it.
class Tracked : public Interval {
public:
    Tracked(float duration, const char* name, EventLog* log)
        : Interval(duration, 1), name(name), log(log) {}
    ~Tracked() override { log->events.push_back({std::string("~") + name, 0}); }

    const char* name;
    EventLog* log;
};
