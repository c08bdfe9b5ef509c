#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "media/SoundBank.h"
#include "platform/Platform.h"
#include "support/StdoutCapture.h"

namespace {

// The process as main prepares it, before any sound device is tried: where ALSA finds no
// card, its own error lines stay unwritten and the sound bank's one line is all there is.
TEST(PlatformTest, WithoutASoundCardOnlyTheBanksLineIsPrinted) {
    prepareProcess();
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    SoundBank bank;
    StdoutCapture err(2);
    StdoutCapture out;
    bank.init();
    const std::string said = out.finish(), errors = err.finish();
    if (said.rfind("Sound is off", 0) != 0) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
}

}  // namespace
