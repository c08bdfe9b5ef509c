#pragma once

#include <vector>

#include "game/Character.h"
#include "game/Dice.h"
#include "game/ReplyKind.h"
#include "game/Rumor.h"

// The rules of a round, as plain functions over the cast and the rumor queue that the
// live screen owns, so that they run without a window. Every random choice is one draw
// of `dice` reduced with %, always in the same order, so one seed plays one round on
// every platform; whoever calls them seeds the dice first.

// The dice every rule below draws from: one for the game, seeded by the live screen as a
// round starts, and by the tests to replay a round.
extern Dice dice;

// Deals a new cast over the old one: a name and a crush for each classmate, then the
// first share of knowledge, so that classmates 0 to 7 have their crushes known by
// 6, 6, 5, 5, 4, 4, 3 and 3 classmates (themselves included).
void dealCast(Character cast[kCastSize]);

// The crush that a draw c from 0 to 5 gives classmate i while `unloved` may not be
// liked: c skips i and `unloved`. When i is the unloved one it skips i twice over, so
// i + 1 is never their crush (6, for classmate 7): the skip counts oneself and the
// unloved one as two places to pass, and for the unloved classmate they are one place.
// The lean touches one classmate of eight and no player can see it within a round,
// while removing it would make every seed deal a different cast; so the deal keeps it.
int crushFromDraw(int i, int unloved, int c);

// The listener that a draw l from 0 to 6 gives beside `teller`: only a draw equal to the
// teller moves on, so the classmate after the teller comes up twice as often, and
// classmate 7 hears only from 6. Gossip thus leans toward the next classmate round the
// class, as it does between neighbours at school; the lean shapes who learns what
// first, and every seed's round rests on it.
int listenerFromDraw(int teller, int l);

// True when the rumor's teller knows the subject's crush and so tells it as news rather
// than asking. Depends on the knowledge at the moment it is asked.
bool tellsNews(const Character cast[kCastSize], const Rumor& rumor);

// The answer the rumor gets from what its teller and listener know now. Draws nothing
// and changes nothing.
ReplyKind replyTo(const Character cast[kCastSize], const Rumor& rumor);

// Ends the rumor at position `shown` of the queue (-1, or any position outside the
// queue, for none). A pending rumor is answered (one draw for its countdown) and stays
// queued; an answered one passes on what it taught and leaves the queue, the rumors
// behind it moving up in order.
void endShownRumor(Character cast[kCastSize], std::vector<Rumor>& rumors, int shown);

// Position of the oldest rumor whose countdown has run out, or -1 when none is ready.
int chooseNextRumor(const std::vector<Rumor>& rumors);

// Appends a new pending rumor from five draws and returns its position.
int makeRumor(std::vector<Rumor>& rumors);

// The rules' half of a conversation turn: ends the rumor at `shown`, then returns the
// position of the rumor to show next, choosing a ready one or making a new one.
int advanceTurn(Character cast[kCastSize], std::vector<Rumor>& rumors, int shown);

// One idle tick of delta seconds (0 to 0.03): every answered rumor's countdown becomes
// countdown - delta truncated toward zero. So a positive countdown falls by one per tick
// with any delta above 0, zero stays zero, and a delta of 0 changes nothing: the
// countdown counts ticks. Pending rumors keep theirs.
void countDownRumors(std::vector<Rumor>& rumors, float delta);
