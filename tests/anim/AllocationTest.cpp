#include "anim/BlendInterval.h"
#include "anim/Func.h"
#include "anim/Func1.h"
#include "anim/Interval.h"
#include "anim/Parallel.h"
#include "anim/Sequence.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Every allocation of this test program is counted, so that running an animation tree can
// be shown to allocate nothing.
namespace {
long allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size ? size : 1);
    // Running out of memory ends the program.
    if (!memory) std::abort();
    return memory;
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Targets that record without allocating.
struct QuietSprite {
    void setX(float v) { x = v; }
    float x = 0;
};

struct QuietGame {
    void nextTurn() { ++turns; }
    void playSound(char*) { ++sounds; }
    int turns = 0;
    int sounds = 0;
};

using Slide = BlendInterval<QuietSprite, float>;

Sequence* turnTree(QuietSprite* sheet, QuietGame* game) {
    char* slide = const_cast<char*>("slide");
    return new Sequence(
        new Interval(2, 1), new Func1<QuietGame, char*>(game, &QuietGame::playSound, slide),
        new Parallel(new Slide(sheet, &QuietSprite::setX, 2, -800, 0, nullptr), nullptr),
        new Interval(3, 1), new Func1<QuietGame, char*>(game, &QuietGame::playSound, slide),
        new Parallel(new Slide(sheet, &QuietSprite::setX, 2, 0, 800, nullptr), nullptr),
        new Func<QuietGame>(game, &QuietGame::nextTurn), nullptr);
}

TEST(AllocationTest, TheCounterSeesAllocations) {
    long before = allocations;
    delete new Interval(1, 1);
    EXPECT_EQ(allocations - before, 1);
}

TEST(AllocationTest, RunningAndFinishingATreeAllocatesNothing) {
    QuietSprite sheet;
    QuietGame game;
    Sequence* played = turnTree(&sheet, &game);
    Sequence* finished = turnTree(&sheet, &game);
    Sequence* endless = turnTree(&sheet, &game);

    long before = allocations;
    played->start();
    while (played->step(0.03f)) {
    }
    finished->start();
    finished->step(1);
    finished->finish();
    endless->start();
    endless->playsLeft = -1;
    for (int frame = 0; frame < 1000; ++frame) endless->step(0.03f);
    long during = allocations - before;

    EXPECT_EQ(during, 0);
    // One turn played through and one finished, two sounds each; in its 30 s the endless
    // one turned at 9, 18 and 27 s and slid at 2, 7, 11, 16, 20, 25 and 29 s.
    EXPECT_EQ(game.turns, 5);
    EXPECT_EQ(game.sounds, 11);
    delete played;
    delete finished;
    delete endless;
}

}  // namespace
