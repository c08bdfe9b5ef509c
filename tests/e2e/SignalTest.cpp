#include <csignal>
#include <cstring>
#include <ostream>

#include "LiveScreenRound.h"
#include "SolidStartScreen.h"

namespace {
// Names the signal in test listings.
struct EndSignal {
    const char* name;
    int number;
};
void PrintTo(const EndSignal& s, std::ostream* out) { *out << s.name; }

const auto kEndSignals =
    testing::Values(EndSignal{"SIGINT", SIGINT}, EndSignal{"SIGTERM", SIGTERM});
const auto kSignalName = [](const testing::TestParamInfo<EndSignal>& info) {
    return std::string(info.param.name);
};
}  // namespace

// Ctrl+C in the terminal, or `kill`, ends the game; the shell sees it die by the signal
// (status 130 or 143), as it would any program that stops on an interrupt.
class SignalOnTitle : public SolidStartScreen, public testing::WithParamInterface<EndSignal> {};

TEST_P(SignalOnTitle, EndsTheGameByThatSignal) {
    ASSERT_EQ(0, kill(game.pid(), GetParam().number));
    EXPECT_EQ(game.waitForExit(), std::optional<int>(128 + GetParam().number)) << game.output();
    EXPECT_EQ(GetParam().number, game.endingSignal());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalOnTitle, kEndSignals, kSignalName);

class SignalOnLiveScreen : public LiveScreenRound, public testing::WithParamInterface<EndSignal> {};

TEST_P(SignalOnLiveScreen, EndsTheGameByThatSignal) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(0, kill(game.pid(), GetParam().number));
    EXPECT_EQ(game.waitForExit(), std::optional<int>(128 + GetParam().number)) << game.output();
    EXPECT_EQ(GetParam().number, game.endingSignal());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalOnLiveScreen, kEndSignals, kSignalName);
