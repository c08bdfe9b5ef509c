#include "platform/PlayerFiles.h"

// The page's localStorage keeps each file as an item of this name: the origin's storage
// is the game's alone, and the prefix keeps clear of anything else the site may keep.
bool playerFilePlace(PlayerFile file, std::string* place) {
    *place = file == PlayerFile::Settings ? "tattlewick.settings" : "tattlewick.record";
    return true;
}
