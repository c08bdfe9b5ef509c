#pragma once

#include <string>

#include "game/Character.h"

// What the classmate guessed about says in the speech bubble, for a guess that `liker`
// (a classmate, or kNoOne) likes `liked` (a classmate). Lines end at '\n'.
// - "No one" for a classmate somebody likes: the last admirer in cast order is named.
// - "No one" for a classmate nobody likes: the sob.
// - A right guess: "Well duh" once seven or more classmates (the liker included) know
//   the liker's crush; otherwise the embarrassed answer.
// - A wrong guess: the liker names their real crush.
std::string verdictText(const Character cast[kCastSize], int liker, int liked);

// Whether the guess that `liker` (a classmate, or kNoOne) likes `liked` is right: the
// liker's crush is `liked`, or, for kNoOne, nobody's crush is.
bool guessIsRight(const Character cast[kCastSize], int liker, int liked);
