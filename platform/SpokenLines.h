#pragma once

// Where the lines a screen reader would be given go, one file per platform: on a desktop,
// standard output when the game was started with --describe (else nowhere); in a browser,
// the page's live region.

// Reads the program's arguments left after GLUT's (desktop: --describe), once, in main.
void openSpokenLines(int argc, char** argv);
// Gives out one line of plain text (no line breaks).
void giveSpokenLine(const char* line);
