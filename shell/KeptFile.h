#pragma once

#include <string>

#include "platform/PlayerFiles.h"

// One of the player's files (platform/PlayerFiles.h) as the game reads and writes it: the
// faults a player may meet each end in one line, said once, and the game plays on.
//  - no place for it, or a file that can't be read: "... playing on the defaults";
//  - a damaged file (the caller tells): "... what can't be read is back to its default";
//  - a write that fails: "... will be forgotten", once; later writes are tried as quietly.
// A first start, with no file yet, says nothing.
class KeptFile {
public:
    // `name` names the file in the lines: "settings" or "record".
    KeptFile(PlayerFile file, const char* name);

    // The file's text, at most kKeyValueTextMost bytes and one more; empty when there is
    // none or it can't be read.
    std::string read();
    // Says that what read() gave was damaged.
    void reportDamaged();
    // Replaces the file with `text`, unless it holds that already.
    void write(const std::string& text);

private:
    // Says `line` about the file, unless a line was said of it already.
    void sayOnce(const char* line);

    const char* name;
    std::string place;
    bool placeKnown;
    bool said = false;
    bool failedToWrite = false;
    // What the file holds, as last read or written.
    std::string held;
};
