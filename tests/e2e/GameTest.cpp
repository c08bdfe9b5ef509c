/*
 * Starts a test's game, directly or under Wine as windowsGame() decides, and on failure keeps its
 * window and output before Wine is ended.
 */
#include "GameTest.h"

#include <algorithm>
#include <cstdio>

#include "support/WineGame.h"

std::string currentTestName() {
    // Null when no test is running, so call this only from within one.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names, which a path would read as folders:
    // "Sizes/Fit.Works/0" becomes "Sizes_Fit.Works_0".
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

std::string playerFile(const std::string& playerFolder, const std::string& name) {
    return (windowsGame().empty() ? playerFolder + "/tattlewick" : winePlayerFolder()) + "/" + name;
}

void GameTest::launch(const std::string& folder, const std::string& program) {
    // Only the default binary gives way to the Windows game; another program, such as an installed
    // launcher, is started directly.
    if (program == TATTLEWICK_BINARY && !windowsGame().empty())
        ASSERT_TRUE(startUnderWine(game, folder));
    else
        ASSERT_TRUE(game.start(folder, program));
    ASSERT_TRUE(game.waitForWindow("Tattlewick")) << "no window titled Tattlewick; output:\n"
                                                  << game.output();
}

void GameTest::TearDown() {
    if (HasFailure()) keepWhatFailed();
    if (!windowsGame().empty()) endWine();
}

void GameTest::keepWhatFailed() {
    // A game that has already exited has no window to capture, but its output is still printed.
    if (game.running()) {
        const std::string shot = game.saveScreenshot(currentTestName() + "-failure");
        std::printf("The window at the failure: %s\n", shot.c_str());
    }
    std::printf("The game printed:\n%s\n", game.output().c_str());
}
