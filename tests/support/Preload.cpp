/*
 * Builds the NAME=value entries for a preloaded library.
 */
#include "support/Preload.h"

#include <cstdlib>

std::vector<std::string> preloadEnvironment(const std::string& library) {
    std::vector<std::string> entries = {"LD_PRELOAD=" + library};
#if defined(__SANITIZE_ADDRESS__)
    const char* options = std::getenv("ASAN_OPTIONS");
    // Options already set are kept, joined by the colon that ASAN_OPTIONS uses between entries.
    const std::string earlier = options && *options ? std::string(options) + ":" : std::string();
    entries.push_back("ASAN_OPTIONS=" + earlier + "verify_asan_link_order=0");
#endif
    return entries;
}
