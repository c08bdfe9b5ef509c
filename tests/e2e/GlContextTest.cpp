// The game makes, uses and deletes GL objects only while its window's GL context is
// current: none before the window opens (the screens are static objects, built before
// main), and none once the close box has ended it (the context is destroyed before the
// static objects are). The context probe, preloaded, says every call made without one.
#include <string>

#include "LiveScreenRound.h"
#include "support/Preload.h"

namespace {

class GlContextTest : public LiveScreenRound {
protected:
    void SetUp() override { game.extraEnvironment = preloadEnvironment(TATTLEWICK_CONTEXT_PROBE); }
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
