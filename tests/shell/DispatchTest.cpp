/*
 * Exercises the screen-switching protocol and the GLUT callbacks by pointing them at fake screens
 * that write each call into one log. Because several screens can share that log, comparing it with
 * an expected list checks the order of calls across screens as well as their arguments. The tests
 * clear the log after the setup switch, so that only the step under test remains. The current
 * screen is a global, which the fixture resets around each test.
 */
#include <GL/glut.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/desktop/IdleTick.h"
#include "shell/Callbacks.h"
#include "shell/FrameClock.h"
#include "shell/State.h"
#include "support/GlContext.h"

namespace {

// A screen that writes down every operation it receives, in order, into a shared log.
class RecordingState : public State {
public:
    // The log is borrowed, so it must outlive the screen. Passing false for allow makes a screen
    // that refuses to be left.
    RecordingState(const char* name, std::vector<std::string>* log, bool allow = true)
        : State(name), log(log), allow(allow) {}

    bool enter(State* previous) override {
        log->push_back(std::string(name) + ".enter(" + label(previous) + ")");
        return true;
    }
    // Logs before answering, so a refused switch still leaves a trace of having asked.
    bool allowLeave(State* next) override {
        log->push_back(std::string(name) + ".allowLeave(" + label(next) + ")");
        return allow;
    }
    bool leave(State* next) override {
        log->push_back(std::string(name) + ".leave(" + label(next) + ")");
        return true;
    }
    // std::to_string prints six decimals, so a delta of 0.01 seconds is logged as 0.010000.
    void idle() override {
        log->push_back(std::string(name) + ".idle(" + std::to_string(frameDelta) + ")");
    }
    void keyboard(unsigned char key, int x, int y) override {
        log->push_back(std::string(name) + ".keyboard(" + std::to_string(key) + "," +
                       std::to_string(x) + "," + std::to_string(y) + ")");
    }
    void special(int key, int x, int y) override {
        log->push_back(std::string(name) + ".special(" + std::to_string(key) + "," +
                       std::to_string(x) + "," + std::to_string(y) + ")");
    }

    // The first switch has no previous screen, so a null pointer needs a printable form.
    static std::string label(State* s) { return s ? s->name : "null"; }

    std::vector<std::string>* log;
    bool allow;
};

class DispatchTest : public ::testing::Test {
protected:
    // Screens are locals of each test body, so a pointer kept in the global would dangle once the
    // test ends.
    void SetUp() override { currentState = nullptr; }
    void TearDown() override { currentState = nullptr; }
    std::vector<std::string> log;
};

// With no current screen there is nobody to ask or to leave, so enter is the sole entry.
TEST_F(DispatchTest, FirstSwitchOnlyEnters) {
    RecordingState a("a", &log);
    EXPECT_TRUE(switchState(&a));
    EXPECT_EQ(currentState, &a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter(null)"}));
}

TEST_F(DispatchTest, SwitchAsksLeavesThenEnters) {
    RecordingState a("a", &log), b("b", &log);
    switchState(&a);
    log.clear();
    EXPECT_TRUE(switchState(&b));
    EXPECT_EQ(currentState, &b);
    EXPECT_EQ(log, (std::vector<std::string>{"a.allowLeave(b)", "a.leave(b)", "b.enter(a)"}));
}

// Switching to the current screen is not cut short: it is asked, left and entered again like any
// other.
TEST_F(DispatchTest, SwitchToItselfRunsTheWholeProtocol) {
    RecordingState a("a", &log);
    switchState(&a);
    log.clear();
    EXPECT_TRUE(switchState(&a));
    EXPECT_EQ(currentState, &a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.allowLeave(a)", "a.leave(a)", "a.enter(a)"}));
}

TEST_F(DispatchTest, RefusedSwitchChangesNothing) {
    RecordingState stubborn("stubborn", &log, false), b("b", &log);
    switchState(&stubborn);
    log.clear();
    // The refusal stops the protocol at its first step: neither leave nor enter is logged.
    EXPECT_FALSE(switchState(&b));
    EXPECT_EQ(currentState, &stubborn);
    EXPECT_EQ(log, (std::vector<std::string>{"stubborn.allowLeave(b)"}));
}

TEST_F(DispatchTest, CallbacksWithoutAScreenDoNothing) {
    onMouse(0, 1, 10, 10);
    onMotion(1, 2);
    onPassiveMotion(1, 2);
    // A plain q is code 113, not the 17 of Ctrl+Q, which would end the test process.
    onKeyboard('q', 1, 2);
    onKeyboardUp('q', 1, 2);
    onSpecialUp(GLUT_KEY_F4, 1, 2);
    onReshape(800, 600);
    SUCCEED() << "no screen and no view: every callback returned";
}

TEST_F(DispatchTest, OtherKeysReachTheScreenWithTheirPosition) {
    ensureGlContext();
    RecordingState a("a", &log);
    switchState(&a);
    log.clear();
    onKeyboard('q', 12, 34);
    onKeyboard('Q', 5, 6);
    onKeyboard(16, 7, 8);  // Ctrl+P
    onSpecial(GLUT_KEY_F4, 9, 10);  // no Alt held
    EXPECT_EQ(log, (std::vector<std::string>{"a.keyboard(113,12,34)", "a.keyboard(81,5,6)",
                                             "a.keyboard(16,7,8)", "a.special(4,9,10)"}));
}

using DispatchDeathTest = DispatchTest;

TEST_F(DispatchDeathTest, EscAndCtrlQQuitWithCodeZeroBeforeTheScreenSeesThem) {
    // 27 is Esc and 17 is Ctrl+Q, Q being the 17th letter. Each key runs in a child process, so
    // the parent's log and current screen stay untouched between rounds. In the child, enter adds
    // one entry; a second would mean the key reached the screen, giving code 3 instead of 4.
    for (unsigned char key : {27, 17}) {
        EXPECT_EXIT(
            {
                RecordingState a("a", &log);
                switchState(&a);
                onKeyboard(key, 1, 1);
                // Reached only if the key did not quit: fail with a distinct code.
                std::_Exit(log.size() > 1 ? 3 : 4);
            },
            ::testing::ExitedWithCode(0), "")
            << "key " << int(key);
    }
}

TEST_F(DispatchTest, IdleAdvancesTheClockBeforeTheScreen) {
    // A clock whose counter moves 10 ms per read: the screen must see this tick's delta.
    static std::int64_t ticks = 0;
    // At 1000 counts per second, a step of 10 counts between two reads is 10 / 1000 = 0.01
    // seconds.
    queryCounterFrequency = [](std::int64_t* f) {
        *f = 1000;
        return true;
    };
    queryCounter = [](std::int64_t* t) {
        *t = (ticks += 10);
        return true;
    };
    elapsedMillis = [] { return 1; };
    ensureGlContext();
    RecordingState a("a", &log);
    switchState(&a);
    log.clear();
    // Between ticks, idle returns at once while window events wait to be handled.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (log.size() < 2 && std::chrono::steady_clock::now() < giveUp) onIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"a.idle(0.010000)", "a.idle(0.010000)"}));
}

}  // namespace
