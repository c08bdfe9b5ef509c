#include "game/Dice.h"

namespace {

// The seeding steps: r[i] = 16807 * r[i - 1] modulo 2^31 - 1, taken as Schrage does it
// (2^31 - 1 = 127773 * 16807 + 2836) on r[0] read as a signed 32-bit number, which glibc
// does too: a seed of 2^31 or more starts from a negative r[0]. A step that comes out
// negative has 2^31 - 1 added; every step stays within 32 bits.
constexpr std::int64_t kModulus = 2147483647;
constexpr std::int64_t kMultiplier = 16807;
constexpr std::int64_t kQuotient = 127773;  // kModulus / kMultiplier
constexpr std::int64_t kRemainder = 2836;  // kModulus % kMultiplier

constexpr int kSeededWords = 31;
// Sums thrown away after seeding: ten times round the 31 words.
constexpr int kDiscarded = 310;
// The feedback taps, counted back from the new term.
constexpr int kFarTap = 31;
constexpr int kNearTap = 3;

}  // namespace

Dice::Dice() { seed(1); }

void Dice::seed(unsigned s) {
    if (s == 0) s = 1;
    // The seed's bits as a signed 32-bit number, without relying on the conversion.
    std::int64_t word = s <= 0x7fffffffu ? static_cast<std::int64_t>(s)
                                         : static_cast<std::int64_t>(s) - 0x100000000LL;
    ring[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kSeededWords; ++i) {
        // C++ division truncates toward zero, as the signed computation expects.
        const std::int64_t hi = word / kQuotient;
        const std::int64_t lo = word % kQuotient;
        word = kMultiplier * lo - kRemainder * hi;
        if (word < 0) word += kModulus;
        ring[i] = static_cast<std::uint32_t>(word);
    }
    for (int i = kSeededWords; i < kWords; ++i) ring[i] = ring[i - kSeededWords];
    oldest = 0;
    for (int i = 0; i < kDiscarded; ++i) step();
}

int Dice::next() { return static_cast<int>(step() >> 1); }

std::uint32_t Dice::step() {
    // Slot `oldest` holds r[i - 34]; r[i - 31] and r[i - 3] follow it round the ring.
    // (Not named far and near: Windows' headers make those words macros.)
    const std::uint32_t farTerm = ring[(oldest + kWords - kFarTap) % kWords];
    const std::uint32_t nearTerm = ring[(oldest + kWords - kNearTap) % kWords];
    const std::uint32_t term = farTerm + nearTerm;  // modulo 2^32
    ring[oldest] = term;
    oldest = (oldest + 1) % kWords;
    return term;
}
