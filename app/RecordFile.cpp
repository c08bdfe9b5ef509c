/*
 * Turns the player's four counts into text lines and back, and keeps them in a file. Reading
 * splits the text into entries, picks out the known counts, then trims them until they agree.
 * Damage found on the way is reported, yet the repaired record is still returned.
 */
#include "app/RecordFile.h"

#include <algorithm>

#include "shell/KeyValueText.h"

namespace {
// The largest count taken: far beyond a lifetime's rounds, and far from overflowing.
constexpr long kMostCount = 1000000000;
}  // namespace

RecordFile::RecordFile() : file(PlayerFile::Record, "record") {}

PlayerRecord RecordFile::read() {
    bool damaged = false;
    const PlayerRecord record = recordFromText(file.read(), &damaged);
    if (damaged) file.reportDamaged();
    return record;
}

void RecordFile::write(const PlayerRecord& record) { file.write(recordText(record)); }

PlayerRecord recordFromText(const std::string& text, bool* damaged) {
    const KeyValueLines lines = readKeyValues(text);
    *damaged = lines.damaged;
    PlayerRecord record;
    const std::pair<const char*, int*> counts[] = {{"guessed", &record.guessed},
                                                   {"right", &record.right},
                                                   {"run", &record.run},
                                                   {"best", &record.best}};
    // Keys outside the table are passed over without counting as damage here. A value that fails
    // to parse leaves its count as it was.
    for (const auto& [key, value] : lines.entries)
        for (const auto& [name, count] : counts) {
            if (key != name) continue;
            long read = 0;
            if (readNumber(value, 0, kMostCount, &read))
                *count = static_cast<int>(read);
            else
                *damaged = true;
        }
    const PlayerRecord asRead = record;
    // Keeps run <= best <= right <= guessed. The order matters, since each limit must already be
    // trimmed: guessed 5, right 9, best 7, run 8 becomes 5 throughout and counts as damage.
    record.right = std::min(record.right, record.guessed);
    record.best = std::min(record.best, record.right);
    record.run = std::min(record.run, record.best);
    if (record.right != asRead.right || record.best != asRead.best || record.run != asRead.run)
        *damaged = true;
    return record;
}

// The keys must match the table in recordFromText, or a count is lost on the next read.
std::string recordText(const PlayerRecord& record) {
    return keyValueText("Tattlewick's record", {{"guessed", std::to_string(record.guessed)},
                                                {"right", std::to_string(record.right)},
                                                {"run", std::to_string(record.run)},
                                                {"best", std::to_string(record.best)}});
}
