#pragma once

#include <cstdint>

// The game's random numbers: for every seed, the very sequence that glibc's rand() gives
// after srand(seed), computed here so that the C library of another platform (msvcrt,
// musl) cannot change it. So one seed deals one round on every platform.
//
// It is glibc's default generator (TYPE_3): an additive feedback generator over 31 words,
// r[i] = r[i - 3] + r[i - 31] modulo 2^32, each draw giving r[i] >> 1. The seed fills
// r[0] to r[30] by steps of 16807 times modulo 2^31 - 1, r[31] to r[33] repeat r[0] to
// r[2], and the first 310 sums are thrown away.
class Dice {
public:
    // The largest draw, as RAND_MAX is on glibc; draws run from 0 to kMax.
    static constexpr int kMax = 2147483647;

    // Seeded with 1, as rand() is before any srand().
    Dice();

    // Starts the sequence of srand(s); seed 0 gives seed 1's sequence, as it does there.
    void seed(unsigned s);
    // The next draw, from 0 to kMax: what the next rand() would give.
    int next();

private:
    // The last 34 terms of r, oldest first from slot `oldest` round the ring: r[i - 34] is
    // overwritten by r[i], which needs r[i - 31] and r[i - 3], 3 and 31 slots after it.
    static constexpr int kWords = 34;
    std::uint32_t ring[kWords] = {};
    int oldest = 0;

    std::uint32_t step();
};
