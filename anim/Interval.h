#pragma once

// One timed piece of animation: a length in seconds and a clock that its owner advances
// by the frame time. The base changes nothing but its own clock, so a plain Interval is a
// wait. Derived intervals act on the steps that advance the clock; the containers
// (Sequence, Parallel) read and write these fields directly.
//
// Every value here is a 32-bit float, rounded on every assignment; both ends of a play are
// strict: the play ends only on the step that carries `time` beyond them.
class Interval {
public:
    // duration: seconds of one play, 0 allowed for a single play.
    // plays: plays to run when stepped without start(); -1 means without end.
    Interval(float duration, int plays);
    // An interval is owned by exactly one party, which deletes it through this base.
    virtual ~Interval();

    // Prepares one fresh play from the beginning (from the end when rate is negative).
    // May be called at any time to replay the interval.
    virtual void start();
    // Jumps to the end of the direction of play and marks the interval done.
    virtual void finish();
    // Advances the clock by dt seconds of frame time times rate. Returns false when it did
    // nothing (paused, done or no plays left), true whenever it advanced, including the
    // step that ends the last play. One step ends at most one play.
    virtual bool step(float dt);

    // Seconds of frame time one play takes at the current rate: |duration / rate|.
    float playLength() const;
    // Seconds of frame time still needed to reach the end of the current play at the
    // current rate; further plays are not counted.
    float timeToEnd() const;

    // Seconds of one play.
    float duration;
    // Seconds into the current play, 0 to duration (duration down to 0 when rate < 0).
    float time;
    // Factor on every time step; negative plays backwards.
    float rate;
    // Plays still to run, the current one included; -1 without end, 0 none.
    int playsLeft;
    // Plays that ended and wrapped into a further play since the last start().
    int playsCompleted;
    // While true, step does nothing and reports false.
    bool paused;
    // The end was reached, by finish() or by the end of the last play.
    bool done;

private:
    // Ends the current play, which time has left through its start (backwards) or its
    // end; returns the step's result.
    bool endPlay(bool atStart);
};
