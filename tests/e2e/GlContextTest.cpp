// The game makes, uses and deletes GL objects only while its window's GL context is
// current: none before the window opens (the screens are static objects, built before
// main), and none once the close box has ended it (the context is destroyed before the
// static objects are). The context probe, preloaded, says every call made without one.
#include <cstdlib>
#include <string>

#include "LiveScreenRound.h"

namespace {

class GlContextTest : public LiveScreenRound {
protected:
    void SetUp() override {
        game.extraEnvironment = {"LD_PRELOAD=" + std::string(TATTLEWICK_CONTEXT_PROBE)};
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's runtime insists on being the first library; the probe, built
        // without it, is harmless ahead of it.
        const char* options = std::getenv("ASAN_OPTIONS");
        game.extraEnvironment.push_back(
            "ASAN_OPTIONS=" + (options && *options ? std::string(options) + ":" : std::string()) +
            "verify_asan_link_order=0");
#endif
    }
};

TEST_F(GlContextTest, NoGlCallIsMadeWithoutAContextFromStartToTheCloseBox) {
    // The live screen's text is drawn, so it has a list of its own to delete at the end.
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    EXPECT_EQ(game.output().find("without a current context"), std::string::npos) << game.output();
}

}  // namespace
