#pragma once

#include <cstdint>

// Classmates are named by their index into the cast everywhere: 0 to 3 are boys,
// 4 to 7 girls; -1 means nobody.
constexpr int kCastSize = 8;
// The guess panel's "No one", as a liker: the row after the eight classmates.
constexpr int kNoOne = kCastSize;

// One classmate. The name and the crush are fixed for a round; the knows flags are only
// ever set, never cleared, until the next deal.
struct Character {
    // An entry of givenNames, shared by every classmate who draws it; never copied or freed.
    const char* name = nullptr;
    // Index of the classmate this one likes; never itself.
    std::int32_t crush = -1;
    // knows[j]: this classmate knows classmate j's crush. Across the cast, the knowledge
    // matrix knows[a][b]; its diagonal is always true once dealt.
    bool knows[kCastSize] = {};
};
