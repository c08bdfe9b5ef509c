#pragma once

// Whether `name` is one of the space-separated names in `extensions`, as GL and its window
// system bindings list their extensions; a name that only begins another one is not it.
bool hasExtension(const char* extensions, const char* name);
