#pragma once

#include <string>

// printf-style formatting into a string of any length: the game's texts are formats
// with names filled in.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
