#pragma once

#include <cstdint>

// A listener's answer to a rumor. Stored in a rumor as a 32-bit value; -1 until the
// rumor has been answered at the start of the turn after its first showing.
enum class ReplyKind : std::int32_t {
    Pending = -1,
    // The teller asked; the listener knows the crush, and it is not the one asked about.
    Contradict = 0,
    // The teller asked; the listener knows the crush, and it is the one asked about.
    Confirm = 1,
    // The teller asked; the listener does not know the crush.
    DontKnow = 2,
    // The teller told the news; the listener had not known it.
    Amazed = 3,
    // The teller told the news; the listener knew it already.
    AlreadyKnew = 4,
};
