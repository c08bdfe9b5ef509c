/*
 * Turns a player's file into key and value pairs and back, and checks single values. Reading goes
 * line by line and carries on past a bad line, marking the result damaged but keeping the good
 * entries. Values stay plain text until readSwitch or readNumber accepts them.
 */
#include "shell/KeyValueText.h"

#include <charconv>

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trimmed(const std::string& text, std::size_t from, std::size_t to) {
    while (from < to && blank(text[from])) ++from;
    while (to > from && blank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

// Bytes below the space other than tab, carriage return and newline: no text editor
// writes them.
bool binary(unsigned char c) { return c < 0x20 && c != '\t' && c != '\r' && c != '\n'; }

}  // namespace

KeyValueLines readKeyValues(const std::string& text) {
    KeyValueLines read;
    std::size_t end = text.size();
    if (end > kKeyValueTextMost) {
        read.damaged = true;
        // Only whole lines within the bound count.
        end = text.rfind('\n', kKeyValueTextMost - 1);
        // A newline at index 4095 gives an end of 4096, the bound itself; with no newline in
        // range, nothing is read.
        end = end == std::string::npos ? 0 : end + 1;
    }
    for (std::size_t start = 0; start < end;) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string::npos || stop > end) stop = end;
        bool junk = false;
        for (std::size_t i = start; i < stop; ++i) junk = junk || binary(text[i]);
        const std::size_t equals = text.find('=', start);
        const std::string line = trimmed(text, start, stop);
        if (junk) {
            read.damaged = true;
        } else if (!line.empty() && line[0] != '#') {
            // The search for '=' does not stop at the line's end, so one found at or past stop
            // belongs to a later line. The first '=' splits: "a=b=c" gives key "a" and value
            // "b=c".
            if (equals == std::string::npos || equals >= stop)
                read.damaged = true;
            else
                read.entries.emplace_back(trimmed(text, start, equals),
                                          trimmed(text, equals + 1, stop));
        }
        start = stop + 1;
    }
    return read;
}

std::string keyValueText(const char* heading,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = std::string("# ") + heading + "\n";
    // Nothing is escaped, so keys and values must not contain newlines, nor keys an '='.
    for (const auto& entry : entries) text += entry.first + "=" + entry.second + "\n";
    return text;
}

bool readSwitch(const std::string& value, bool* on) {
    if (value != "on" && value != "off") return false;
    *on = value == "on";
    return true;
}

bool readNumber(const std::string& value, long least, long most, long* number) {
    const char* first = value.data();
    const char* last = first + value.size();
    // from_chars takes a minus but no plus.
    if (first != last && *first == '+' && ++first != last && *first == '-') return false;
    long read = 0;
    const std::from_chars_result result = std::from_chars(first, last, read);
    // An empty value or a lone "+" leaves first equal to last, and "12x" stops short of last; both
    // are refused, as is a number too big for long.
    if (first == last || result.ec != std::errc() || result.ptr != last || read < least ||
        read > most)
        return false;
    *number = read;
    return true;
}
