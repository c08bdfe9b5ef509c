/*
 * Finds a whole name in a list by checking what borders each substring match.
 */
#include "shell/ExtensionList.h"

#include <cstring>

bool hasExtension(const char* extensions, const char* name) {
    const std::size_t length = std::strlen(name);
    // Restarts one character on after a partial match.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == 0))
            return true;
    return false;
}
