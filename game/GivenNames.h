#pragma once

// Entries in givenNames: for each of 100 draws, a boy's name and a girl's name.
constexpr int kGivenNameCount = 200;

// Short ASCII given names, capitalised, 3 to 11 letters. Entry 2k is a boy's name and
// entry 2k + 1 a girl's. Read-only for the whole run; classmates point into it.
extern const char* const givenNames[kGivenNameCount];
