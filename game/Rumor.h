#pragma once

#include <cstdint>

#include "game/ReplyKind.h"

// One piece of gossip: the teller speaks to the listener about the subject's crush,
// asking whether it is `guess` or telling what it is. Rumors live in the live screen's
// queue, where their position is their only identity. Indices are cast indices.
struct Rumor {
    std::int32_t teller = -1;
    // Never the teller.
    std::int32_t listener = -1;
    // May be the teller or the listener.
    std::int32_t subject = -1;
    // The crush the teller's question names; never the subject. Unused when the teller
    // tells the news.
    std::int32_t guess = -1;
    ReplyKind reply = ReplyKind::Pending;
    // Which way the sheet slides: set, in from the left; clear, in from the right.
    // Flipped when the rumor is answered, so the answer comes in from the other side.
    bool side = false;
    // Idle ticks (not seconds) before an answered rumor may be shown again; only read
    // once the rumor has been answered.
    std::int32_t countdown = 0;
};
