#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Every byte of the file at `path`; empty when there is none.
inline std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
