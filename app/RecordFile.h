#pragma once

#include <string>

#include "game/PlayerRecord.h"
#include "shell/KeptFile.h"

// The player's record (game/PlayerRecord.h) in its file (platform/PlayerFiles.h), as
// plain lines a person can read:
//   guessed=  right=  run=  best=
// A count that is missing, negative or no number is 0 alone; counts that contradict each
// other (more right than guessed) are cut to what the others allow.
class RecordFile {
public:
    RecordFile();

    // The kept record; a first start's (all 0) where there is none or it can't be read.
    PlayerRecord read();
    // Keeps `record` in the file.
    void write(const PlayerRecord& record);

private:
    KeptFile file;
};

// The record that `text` says; `damaged` is set when anything in it couldn't be read.
PlayerRecord recordFromText(const std::string& text, bool* damaged);
std::string recordText(const PlayerRecord& record);
