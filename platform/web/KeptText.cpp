#include "platform/KeptText.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

// One localStorage item per place: setItem stores the whole string or throws, so a write
// is whole by nature. A browser with storage turned off (or a private window's quota
// spent) throws on either call; that is a failure like a read-only folder's.

namespace {

// Answers the item's length in UTF-8 bytes and keeps its text for tattlewickTakeItem;
// -1 when there is none, -2 when storage can't be read.
EM_JS(int, tattlewickFindItem, (const char* name), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(name));
        if (value == null) return -1;
        Module["tattlewickFoundItem"] = value;
        return lengthBytesUTF8(value);
    } catch (error) {
        return -2;
    }
});

// Copies the item that tattlewickFindItem found into `into`, `size` bytes with the
// terminating zero, and forgets it.
EM_JS(void, tattlewickTakeItem, (char* into, int size), {
    stringToUTF8(Module["tattlewickFoundItem"] || "", into, size);
    delete Module["tattlewickFoundItem"];
});

// 1 when the item is stored, 0 when the browser refused it.
EM_JS(int, tattlewickStoreItem, (const char* name, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (error) {
        return 0;
    }
});

}  // namespace

KeptRead readKeptText(const std::string& place, std::size_t most, std::string* text) {
    const int length = tattlewickFindItem(place.c_str());
    if (length == -1) return KeptRead::Missing;
    if (length < 0) return KeptRead::Failed;
    std::vector<char> bytes(static_cast<std::size_t>(length) + 1);
    tattlewickTakeItem(bytes.data(), static_cast<int>(bytes.size()));
    text->assign(bytes.data(), std::min(static_cast<std::size_t>(length), most + 1));
    return KeptRead::Read;
}

bool writeKeptText(const std::string& place, const std::string& text) {
    return tattlewickStoreItem(place.c_str(), text.c_str()) == 1;
}
