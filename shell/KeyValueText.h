#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The text of a player's file: a few "key=value" lines that a person can read and edit,
// after a first comment line. Blank lines and lines starting with '#' say nothing.

// The most of a player's file that is read, in bytes; a longer one is damaged, and only
// its lines within this are taken.
constexpr std::size_t kKeyValueTextMost = 4096;

struct KeyValueLines {
    // The keys and values in the file's order, each without the blanks around it.
    std::vector<std::pair<std::string, std::string>> entries;
    // Whether something could not be read: a byte no text file has (binary junk), a line
    // without '=' (one cut short), more than kKeyValueTextMost bytes. What could be read
    // is in `entries` all the same.
    bool damaged = false;
};

// The lines of `text`, of at most kKeyValueTextMost bytes and one more (readKeptText's).
KeyValueLines readKeyValues(const std::string& text);

// `heading` as a comment line, then each entry as a line; every line ends with '\n'.
std::string keyValueText(const char* heading,
                         const std::vector<std::pair<std::string, std::string>>& entries);

// "on" or "off" as true or false; false, with `on` untouched, for anything else.
bool readSwitch(const std::string& value, bool* on);
// A whole number in decimal, optionally signed, from `least` to `most`; false, with
// `number` untouched, for anything else.
bool readNumber(const std::string& value, long least, long most, long* number);
