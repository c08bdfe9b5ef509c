#pragma once

#include <string>

#include "game/Character.h"
#include "game/Rumor.h"

// The words on a conversation sheet, as the live screen writes them each turn.

// "He" for the boys (0 to 3), "She" for the girls.
const char* pronounOf(int subject);

// The listener's answer as the sheet shows it; empty while the rumor is pending.
std::string replyLine(const Character cast[kCastSize], const Rumor& rumor);

// The whole sheet: the news, when the teller knows the subject's crush at this moment,
// or else the question, then a blank line and the reply line. Lines end at '\n'.
std::string sheetText(const Character cast[kCastSize], const Rumor& rumor);
