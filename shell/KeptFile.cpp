/*
 * Reads and writes one player file, keeping its last known text to skip needless writes. Faults
 * from reading, damage and writing share one flag, so only the first is reported.
 */
#include "shell/KeptFile.h"

#include "media/Report.h"
#include "platform/KeptText.h"
#include "shell/KeyValueText.h"

// The member place is declared before placeKnown, so it is already constructed when
// playerFilePlace fills it; keep that order.
KeptFile::KeptFile(PlayerFile file, const char* name)
    : name(name), placeKnown(playerFilePlace(file, &place)) {}

std::string KeptFile::read() {
    if (!placeKnown) {
        sayOnce("no folder to keep it in (no home folder); playing on the defaults");
        return "";
    }
    std::string text;
    switch (readKeptText(place, kKeyValueTextMost, &text)) {
    case KeptRead::Read:
        held = text;
        return text;
    case KeptRead::Missing:
        return "";
    case KeptRead::Failed:
        break;
    }
    sayOnce("it can't be read; playing on the defaults");
    return "";
}

void KeptFile::reportDamaged() {
    sayOnce("it is damaged; what can't be read is back to its default");
}

void KeptFile::write(const std::string& text) {
    if (!placeKnown || text == held) return;
    if (writeKeptText(place, text)) {
        held = text;
        return;
    }
    // held still has the old text here, so a later write of the same new text tries again.
    if (failedToWrite) return;
    failedToWrite = true;
    sayOnce("it can't be written; changes will be forgotten at exit");
}

void KeptFile::sayOnce(const char* line) {
    if (said) return;
    said = true;
    const std::string where = placeKnown ? " (" + place + ")" : "";
    report(("The " + std::string(name) + where + ": ").c_str(), line);
}
