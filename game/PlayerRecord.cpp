/*
 * Counts a guess into a copy of the record and words the result: from run 2 and best 2, a right
 * guess gives 3 and 3, a wrong one 0 and 2.
 */
#include "game/PlayerRecord.h"

#include "game/Formatted.h"

PlayerRecord withGuess(PlayerRecord record, bool right) {
    ++record.guessed;
    if (!right) {
        record.run = 0;
        return record;
    }
    ++record.right;
    ++record.run;
    if (record.run > record.best) record.best = record.run;
    return record;
}

std::string recordLine(const PlayerRecord& record) {
    return formatted("Right %d of %d, best run %d", record.right, record.guessed, record.best);
}
