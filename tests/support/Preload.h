#pragma once

#include <string>
#include <vector>

// The environment entries that preload `library` (a probe of the tests' own) into a
// program started by a test: LD_PRELOAD, and under the address sanitizer an ASAN_OPTIONS
// that lets the probe, built without the sanitizer, come ahead of its runtime, which
// otherwise insists on being the first library.
std::vector<std::string> preloadEnvironment(const std::string& library);
