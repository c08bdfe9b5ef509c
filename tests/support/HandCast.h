#pragma once

#include <vector>

#include "game/Character.h"
#include "game/GossipRules.h"

// Gives the cast the names and crushes given, each classmate knowing only their own
// crush. The names must outlive the cast.
inline void fillCast(Character cast[kCastSize], const char* const names[kCastSize],
                     const int crushes[kCastSize]) {
    for (int i = 0; i < kCastSize; ++i) {
        cast[i].name = names[i];
        cast[i].crush = crushes[i];
        for (int j = 0; j < kCastSize; ++j) cast[i].knows[j] = (i == j);
    }
}

// The cast of the rule tests: nobody likes 3 or 6; 4 and 1 like each other.
inline void handCast(Character cast[kCastSize]) {
    static const char* const names[kCastSize] = {"Ben",  "Carl", "Dan",  "Eli",
                                                 "Anna", "Beth", "Cora", "Dina"};
    static const int crushes[kCastSize] = {4, 4, 7, 5, 1, 1, 0, 2};
    fillCast(cast, names, crushes);
}

// The next n draws the rules' dice give after seed(seed); the dice are left reseeded with
// seed, so the code under test draws the very same values.
inline std::vector<int> drawsAfter(unsigned seed, int n) {
    dice.seed(seed);
    std::vector<int> draws;
    for (int i = 0; i < n; ++i) draws.push_back(dice.next());
    dice.seed(seed);
    return draws;
}

inline bool sameKnowledge(const Character a[kCastSize], const Character b[kCastSize]) {
    for (int i = 0; i < kCastSize; ++i)
        for (int j = 0; j < kCastSize; ++j)
            if (a[i].knows[j] != b[i].knows[j]) return false;
    return true;
}
