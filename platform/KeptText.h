#pragma once

#include <cstddef>
#include <string>

// A player's file read, and written whole or not at all, at a place that
// platform/PlayerFiles.h names. One file per platform gives it:
//  - on a desktop the text goes to a temporary file in the same folder (made, with its
//    parents, when missing), is flushed to the disk, then renamed over the old file, so
//    that a game killed at any moment leaves the old file or the new one; on Windows the
//    rename is tried again for about a second while another program (a virus scanner, an
//    indexer) holds the file;
//  - in a browser the text is one localStorage item, which the browser stores whole.

enum class KeptRead {
    // `text` holds what is kept there.
    Read,
    // Nothing is kept there yet: a first start.
    Missing,
    // Something is there that can't be read (no permission, storage turned off).
    Failed,
};

// Reads what is kept at `place` into `text`: at most `most` bytes and one more, so that
// the caller can tell a text longer than it takes.
KeptRead readKeptText(const std::string& place, std::size_t most, std::string* text);

// Replaces what is kept at `place` with `text`, whole. False when it couldn't (a
// read-only folder, a full disk, storage turned off): what was there stays.
bool writeKeptText(const std::string& place, const std::string& text);
