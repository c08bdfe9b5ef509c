#pragma once

// Where the lines a screen reader would be given go, one file per platform: on a desktop,
// standard output when the game was started with --describe (else nowhere); in a browser,
// the page's live region.

// Takes one line of plain text (no line breaks).
using SpokenLineSink = void (*)(const char* line);

// Reads the program's arguments left after GLUT's (a desktop's --describe), once, in main,
// and answers where this run's lines go; null for nowhere.
SpokenLineSink openSpokenLines(int argc, char** argv);
