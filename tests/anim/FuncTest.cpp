/*
 * Checks when an interval that wraps a method call makes that call. The tables run start, step and
 * finish through runRows on a Func or Func1, and the Game target logs each call it receives. A
 * call happens on a step that runs, even one of length 0, or in finish if the interval is not yet
 * done; start arms it again.
 */
#include "anim/Func.h"
#include "anim/Func1.h"

#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct CallCase {
    const char* name;
    // Returns a new interval that the test then owns; the Game must outlive it, as the call goes
    // through its pointer.
    std::function<Interval*(Game*)> build;
    std::vector<Row> rows;
};

Interval* nextTurnFunc(Game* game) { return new Func<Game>(game, &Game::nextTurn); }

// clang-format off
const std::vector<CallCase> callCases = {
    {"one call on the first positive step, none after",
     nextTurnFunc,
     {startRow(0, {}),
      stepRow(0.03f, true, 0, true, {call("nextTurn")}),
      stepRow(0.03f, false, 0, true, {}),
      finishRow(0, {})}},
    {"finished before any step: one call, in finish",
     nextTurnFunc,
     {startRow(0, {}), finishRow(0, {call("nextTurn")}), finishRow(0, {})}},
    {"a step of 0 calls and keeps running",
     nextTurnFunc,
     {startRow(0, {}),
      stepRow(0, true, 0, false, {call("nextTurn")}),
      stepRow(0.01f, true, 0, true, {call("nextTurn")}),
      stepRow(0.01f, false, 0, true, {})}},
    {"start arms a finished call again",
     nextTurnFunc,
     {startRow(0, {}),
      stepRow(0.03f, true, 0, true, {call("nextTurn")}),
      startRow(0, {}),
      stepRow(0.03f, true, 0, true, {call("nextTurn")})}},
    {"a call with its text",
     [](Game* game) {
         // The cast only fits the literal to playSound's char* parameter; the text must not be
         // written to.
         return new Func1<Game, char*>(game, &Game::playSound, const_cast<char*>("laugh"));
     },
     {startRow(0, {}),
      stepRow(0, true, 0, false, {call("playSound laugh")}),
      stepRow(0.03f, true, 0, true, {call("playSound laugh")})}},
    {"a call whose result is ignored",
     [](Game* game) { return new Func<Game, int>(game, &Game::score); },
     {startRow(0, {}), stepRow(0.03f, true, 0, true, {call("score")})}},
    {"a positive length calls on every advancing step",
     [](Game* game) {
         Interval* func = nextTurnFunc(game);
         // Replaces the usual length of 0. The clock goes to 0.25, then 0.75 is cut to 0.5 and
         // ends it, so both steps call and the third does not.
         func->duration = 0.5f;
         return func;
     },
     {startRow(0, {}),
      stepRow(0.25f, true, 0.25f, false, {call("nextTurn")}),
      stepRow(0.5f, true, 0.5f, true, {call("nextTurn")}),
      stepRow(0.5f, false, 0.5f, true, {})}},
};
// clang-format on

TEST(FuncTest, CallsFollowTheTables) {
    for (const CallCase& c : callCases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        Game game(&log);
        std::unique_ptr<Interval> func(c.build(&game));
        runRows(*func, log, c.rows);
    }
}

TEST(FuncTest, TheTextIsPassedAsBuiltNeverCopied) {
    EventLog log;
    Game game(&log);
    char* laugh = const_cast<char*>("laugh");
    Func1<Game, char*> func(&game, &Game::playSound, laugh);
    func.start();
    // A step of 0 makes the call without ending the interval, which is why finish below calls a
    // second time and the log holds two entries.
    func.step(0);
    EXPECT_EQ(game.lastSound, laugh);
    func.finish();
    EXPECT_EQ(game.lastSound, laugh);
    EXPECT_EQ(log.take(), (Events{call("playSound laugh"), call("playSound laugh")}));
}

TEST(FuncTest, DestroyingACallThatNeverRanCallsNothing) {
    EventLog log;
    Game game(&log);
    Interval* func = new Func1<Game, char*>(&game, &Game::playSound, const_cast<char*>("slide"));
    // Started but never stepped, so the call is still pending when the interval is deleted.
    func->start();
    delete func;
    EXPECT_EQ(log.take(), Events{});
}

}  // namespace
